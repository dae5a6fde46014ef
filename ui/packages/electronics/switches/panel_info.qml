// The settings of a wall switch panel, a plug or a scene selector: its name and place, whether it is
// registered with its hub, its parent or children, its key binding, and deleting it.
import QtQuick
import Kit

ScrollPage {
    title: "设备信息"

    DeviceRow { iconName: "iconLoader"; nameName: "deviceName"; floorName: "layName"; roomName: "roomName" }

    RowCard {
        ListRow { name: "btn_devicename"; icon: "badge"; title: "设备名称" }
        ListRow { name: "btn_devicePosition"; icon: "place"; title: "所在房间"; valueName: "status" }
        ListRow {
            name: "status"
            icon: "verified"
            title: "注册状态"
            valueName: "status"
            valueColor: registration.page === "已注册" ? Theme.good : Theme.fault
            accessory: registration.page === "已注册" ? "" : "chevron"

            Controller { id: registration; name: "c1"; pages: ["未注册", "已注册"] }
        }
        ListRow { name: "btn_wifi"; icon: "sync"; title: "重新注册"; subtitle: "面板失去联系时，让主控重新配对" }
        ListRow { name: "btn_parent"; icon: "account_tree"; title: "父子关系"; valueName: "status" }
        ListRow { name: "btn_edit"; icon: "link"; title: "按键与灯"; subtitle: "给按键改名，选择每个按键控制的灯" }
    }

    DangerButton { name: "btn_delete"; title: "删除设备" }
}
