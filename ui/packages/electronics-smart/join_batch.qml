// Every Zigbee device that joins the hub while it is open, listed as each one arrives.
import QtQuick
import Kit

Page {
    id: root

    readonly property bool searching: stop.visible

    title: "批量添加"

    Controller { id: c1; name: "c1"; pages: ["idle", "joined"] }

    Stack {
        id: head

        x: Theme.margin
        y: Theme.gap
        width: Theme.contentWidth

        Illustration {
            icon: "hub"
            badge: root.searching ? "wifi_tethering" : ""
            height: c1.page === "idle" ? Theme.illustrationHeight : 200
        }
        Title {
            centered: true
            text: root.searching ? "正在搜索设备…" : c1.page === "idle" ? "批量添加设备" : "搜索已停止"
        }
        Note {
            centered: true
            text: root.searching ? "让要添加的设备依次进入配对状态，加入的设备会出现在下面"
                : c1.page === "idle" ? "点击“开始搜索”后，主控会接受附近的多个设备加入" : "可以再次开始搜索，继续添加设备"
        }
        SectionHeader {
            visible: c1.page === "joined"
            text: list.count > 0 ? `已找到 ${list.count} 个设备` : "还没有找到设备"
        }
    }

    List {
        id: list

        name: "list"
        x: Theme.margin
        y: head.y + head.height + Theme.smallGap
        width: Theme.contentWidth
        height: root.bodyHeight - y - Theme.buttonHeight - 2 * Theme.margin
        visible: c1.page === "joined"
        row: "ui://electronics-smart/批量添加Item"
    }

    PrimaryButton {
        name: "start"
        x: Theme.margin
        y: root.bodyHeight - height - Theme.margin
        width: Theme.contentWidth
        icon: "search"
        title: "开始搜索"
    }

    DangerButton {
        id: stop

        name: "stop"
        x: Theme.margin
        y: root.bodyHeight - height - Theme.margin
        width: Theme.contentWidth
        visible: false
        icon: "stop"
        title: "停止搜索"
    }
}
