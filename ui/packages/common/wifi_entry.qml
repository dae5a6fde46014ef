// The network that new hardware is to join, and what is wrong with it, if anything.
import QtQuick
import Kit

StepPage {
    id: page

    readonly property bool is5G: c1.page.startsWith("is5G")
    readonly property bool noWifi: c1.page.startsWith("noWifi")

    title: "连接 Wi-Fi"
    icon: noWifi ? "wifi_off" : "wifi"
    tint: noWifi ? Theme.off : Theme.accent
    illustration.height: Theme.stepIllustrationHeight
    heading: "设备将使用这个网络"
    hint: "请确认网络名称，并输入它的密码"
    mainName: "submit"

    Controller {
        id: c1

        name: "c1"
        pages: ["normal", "is5Gios", "is5Gandroid", "noWifiios", "noWifiandroid", "noLocation"]
    }

    TextField { name: "wifi"; icon: "wifi"; prompt: "Wi-Fi 名称" }
    TextField { name: "password"; icon: "lock"; prompt: "Wi-Fi 密码"; password: true; revealName: "btnPwd" }

    // A warning strip like the notice below, which opens the phone's Wi-Fi settings.
    Note {
        id: mismatch

        property bool pressed: false

        Accessible.role: Accessible.Button
        Accessible.name: text
        name: "wifi_error"
        visible: false
        color: Theme.text
        leftPadding: Theme.gap + 36 + Theme.smallGap
        rightPadding: Theme.gap + 36
        topPadding: Theme.gap
        bottomPadding: Theme.gap

        Rectangle {
            z: -1
            anchors.fill: parent
            radius: Theme.smallRadius
            color: Qt.alpha(Theme.fault, mismatch.pressed ? 0.18 : 0.09)

            Behavior on color { ColorAnimation { duration: Theme.quick } }
        }

        Icon { x: Theme.gap; y: Theme.gap + 2; icon: "wifi_find"; size: Theme.smallIconSize; color: Theme.fault }
        Icon { x: parent.width - width - 12; anchors.verticalCenter: parent.verticalCenter; icon: "chevron_right"; size: Theme.smallIconSize; color: Theme.fault }
    }

    Notice {
        visible: c1.page !== "normal"
        icon: page.is5G ? "warning" : page.noWifi ? "wifi_off" : "location_off"
        tint: page.is5G ? Theme.light : Theme.fault
        text: ({
            is5Gios: "这可能是 5GHz 网络，设备只支持 2.4GHz。请到“设置 - 无线局域网”中切换。",
            is5Gandroid: "当前是 5GHz 网络，设备只支持 2.4GHz。请到手机的 WLAN 设置中切换。",
            noWifiios: "手机还没有连接 Wi-Fi。请到“设置 - 无线局域网”中连接后返回。",
            noWifiandroid: "手机还没有连接 Wi-Fi。请到手机的 WLAN 设置中连接后返回。",
            noLocation: "无法读取 Wi-Fi 名称。请开启定位权限，或手动输入名称。"
        })[c1.page] ?? ""
    }

    TextButton { name: "wifiTip"; title: "如何切换到 2.4GHz 网络？" }
}
