// The network log of the debug tools, newest last; a tap shows one entry in full.
import QtQuick
import Kit

DebugSheet {
    id: root

    EmptyState {
        x: Theme.margin
        y: list.y + 120
        width: Theme.contentWidth
        visible: list.count === 0
        icon: "swap_vert"
        text: "还没有网络记录"
        hint: "调试开启后，请求、推送和网页回复会记在这里"
    }

    CardList {
        id: list

        name: "list"
        y: root.bodyTop
        row: "ui://common/debugNetLogItem"
    }
}
