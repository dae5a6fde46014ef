// The older curtain board: the curtain, open or closed, and open, stop and close beneath it.
import QtQuick
import Kit

PanelPage {
    id: root

    title: "窗帘"

    Widget {
        name: "windowStatus"
        width: parent.width
        height: Math.max(480, root.room - keys.height - Theme.gap)

        Controller { id: c1; name: "c1"; pages: ["窗帘开", "窗帘关"] }
        OpeningCard {
            id: card

            property real openness: c1.page === "窗帘开" ? 1 : 0
            Behavior on openness { NumberAnimation { duration: 4 * Theme.quick; easing.type: Easing.InOutQuad } }

            anchors.fill: parent
            open: c1.page === "窗帘开"
            status: card.open ? "已开启" : "已关闭"

            WindowView { anchors.margins: 28 }
            Rectangle {
                id: left

                y: 20
                width: parent.width / 2 * (1 - 0.66 * card.openness)
                height: parent.height - y
                radius: 10
                color: Qt.lighter(Theme.openings, 1.35)
            }
            Rectangle { x: parent.width - width; y: left.y; width: left.width; height: left.height; radius: 10; color: left.color }
            Rectangle { x: -20; width: parent.width - 2 * x; height: 28; radius: height / 2; color: Theme.openings }
        }
    }
    KeyGrid {
        id: keys

        Key { name: "openButton"; icon: "open_in_full"; title: "开启"; tint: Theme.openings; tinted: true }
        Key { name: "stopButton"; icon: "pause"; title: "停止" }
        Key { name: "closeButton"; icon: "close_fullscreen"; title: "关闭"; tint: Theme.openings; tinted: true }
    }
}
