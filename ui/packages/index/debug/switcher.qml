// The debug switcher: other server sets, a typed server or device cloud, the test mall, test devices and
// the infrared test page. The phone's back key leaves it.
import QtQuick
import Kit

ScrollPage {
    title: "服务器切换"
    backName: ""
    spacing: Theme.smallGap

    SectionHeader { text: "服务器组（会一并切换 wez）" }
    SecondaryButton { name: "loginButton"; icon: "dns" }
    SecondaryButton { name: "loginButton2"; icon: "dns" }
    SecondaryButton { name: "loginButton3"; icon: "dns" }

    SectionHeader { text: "指定服务器" }
    TextField { name: "serverText"; icon: "dns"; prompt: "服务器地址"; clearable: true }
    PrimaryButton { name: "switchButton"; title: "切换服务器" }

    SectionHeader { text: "设备云 wez" }
    TextField { name: "wezText"; icon: "cloud_queue"; prompt: "wez 服务器地址，端口 1000"; clearable: true }
    PrimaryButton { name: "wezButton"; title: "切换 wez" }
    Cells {
        columns: 4
        SecondaryButton { name: "wez127"; small: true; title: "wez127" }
        SecondaryButton { name: "wez106"; small: true; title: "wez106" }
        SecondaryButton { name: "wez156"; small: true; title: "wez156" }
        SecondaryButton { name: "wez1234"; small: true; title: "wez1234" }
    }

    SectionHeader { text: "商城与测试设备" }
    Cells {
        columns: 2
        SecondaryButton { name: "shop"; small: true; icon: "storefront"; title: "测试商城" }
        SecondaryButton { name: "btnbox"; small: true; icon: "smart_toy"; title: "添加机器人" }
        SecondaryButton { name: "btnwif"; small: true; icon: "crop_portrait"; title: "添加魔镜" }
        SecondaryButton { name: "screen"; small: true; icon: "tv"; title: "添加屏幕" }
    }

    SectionHeader { text: "红外测试" }
    TextField { name: "irAddressText"; icon: "router"; prompt: "设备的局域网地址"; clearable: true }
    PrimaryButton { name: "uploadimg"; title: "红外测试(目前选服务器会将wez一起切换掉)" }

    SectionHeader { text: "最近一张照片" }
    ImageLoader {
        name: "photo"
        anchors.left: parent.left
        width: 158
        height: 158
        fill: "cover"
        emptyIcon: "photo_camera"
        glyphSize: 64
        tint: Theme.off
    }
}
