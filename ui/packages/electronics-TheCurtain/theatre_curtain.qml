// A theatre or projection screen: it rolls down from its case, or up into it, at the one key.
import QtQuick
import Kit

PanelPage {
    id: root

    // From 0, rolled up, to 1, down.
    property real drop: power.selected ? 1 : 0

    Behavior on drop { NumberAnimation { duration: 4 * Theme.quick; easing.type: Easing.InOutQuad } }

    title: "幕布"

    Controller { id: c1; name: "c1"; pages: ["main", "extra"] }
    OpeningCard {
        visible: c1.page === "main"
        width: parent.width
        height: Math.max(440, root.room - Theme.smallGap - power.height - 2 * Theme.gap - rows.height)
        open: power.selected
        status: power.selected ? "幕布已放下" : "幕布已收起"

        // Where the screen hangs once it is down.
        Rectangle {
            x: 24
            y: 20
            width: parent.width - 2 * x
            height: parent.height - 40
            radius: 4
            color: "transparent"
            border { width: 2; color: Theme.track }
        }
        Rectangle {
            x: 24
            y: 20
            width: parent.width - 2 * x
            height: 20 + (parent.height - 40) * root.drop
            color: Theme.page
            border { width: 2; color: Theme.track }

            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 18
                color: Qt.lighter(Theme.openings, 1.28)
            }
            Icon {
                anchors.centerIn: parent
                visible: root.drop > 0.6
                icon: "movie"
                size: 112
                color: Qt.lighter(Theme.openings, 1.28)
            }
        }
        Rectangle { x: -12; width: parent.width - 2 * x; height: 32; radius: 12; color: Theme.openings }
        Note {
            anchors.centerIn: parent
            width: parent.width
            centered: true
            visible: root.drop < 0.4
            text: "放下幕布后即可投影"
        }
    }
    PowerKey {
        id: power

        name: "n6"
        visible: c1.page === "main"
        icon: selected ? "upload" : "download"
        title: selected ? "收起" : "放下"
        tint: Theme.openings
        on: selected
    }
    Stack {
        id: rows

        visible: c1.page === "main"
        spacing: Theme.smallGap

        ListRow { name: "study"; icon: "settings_remote"; tint: Theme.openings; title: "学习遥控器" }
        ListRow { name: "extra"; icon: "apps"; tint: Theme.openings; title: "更多按键" }
    }
    KeySheet { visible: c1.page === "extra"; height: root.room; row: "ui://common/学习扩展界面按钮" }
}
