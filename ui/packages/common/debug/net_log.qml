// The network log of the debug tools, newest last; a tap shows one entry in full.
import QtQuick
import Kit

Box {
    id: root

    width: Theme.stageWidth
    height: Theme.stageHeight
    color: Theme.page
    opaque: true

    Spread {
        id: bar

        x: Theme.margin
        y: 24
        width: Theme.contentWidth

        Title { name: "heading"; width: 300 }
        SecondaryButton { name: "clearButton"; small: true; icon: "delete_outline"; title: "清空" }
        SecondaryButton { name: "closeButton"; small: true; icon: "close"; title: "关闭" }
    }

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
        y: bar.y + bar.height + Theme.gap
        row: "ui://common/debugNetLogItem"
    }
}
