// The settings of a set-top box: who it is and where, its channels and keys.
import QtQuick
import Kit

ScrollPage {
    title: "设备信息"
    footer: DangerButton { name: "btn_delete"; title: "删除设备" }

    // Whether the box stands in another room than the device that carries it.
    Controller { id: c1; name: "c1"; pages: ["together", "apart"] }

    DeviceHeading {}

    RowCard {
        ListRow { name: "btn_devicename"; icon: "edit"; title: "设备名称" }
        ListRow { name: "btn_devicePosition"; icon: "meeting_room"; title: "所在房间"; valueName: "status" }
        ListRow { name: "btn_pinpai"; icon: "badge"; title: "品牌"; valueName: "status"; accessory: ""; tappable: false }
        ListRow {
            name: "btn_parent"
            icon: "account_tree"
            title: "父子设备"
            valueName: "status"
            subtitle: c1.page === "apart" ? "父设备在另一个房间" : ""
        }
    }

    RowCard {
        ListRow { name: "btn_channel"; icon: "live_tv"; title: "频道匹配" }
        ListRow { name: "hw"; icon: "school"; title: "学习按键" }
    }
}
