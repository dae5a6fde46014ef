// The panel of a radio drying rack of the morvela edition: its picture, the three motion keys, the keys
// that it was added with, the learning and extra-key rows, and the inner page of the extra keys.
import QtQuick
import Kit

PanelPage {
    id: root

    title: "电动晾衣架"
    actions: BarButton { name: "n51"; icon: "mic_none" }

    Controller { id: c2; name: "c2"; pages: ["keys", "extra"] }

    Box {
        visible: c2.page === "keys"
        width: parent.width
        height: Math.max(300, root.room - keys.height - rows.height - 2 * Theme.gap)
        radius: Theme.radius
        color: Theme.card

        DryingRack {
            readonly property real room: parent.height - 40 - caption.height - 64

            x: (parent.width - width) / 2
            y: 40 + (room - height) / 2
            height: Math.min(420, room)
        }
        Note {
            id: caption

            y: parent.height - height - 36
            width: parent.width
            centered: true
            text: "按键需先在遥控器学习页面学习后才能使用"
        }
    }
    Widget {
        id: keys

        name: "n3"
        visible: c2.page === "keys"
        width: parent.width
        height: motion.height + (list.count > 0 ? Theme.gap + list.height : 0)

        KeyGrid {
            id: motion

            width: parent.width

            Key { name: "n41"; icon: "arrow_upward"; title: "上升"; tint: Theme.air; tinted: true }
            Key { name: "n42"; icon: "stop"; title: "停止" }
            Key { name: "n43"; icon: "arrow_downward"; title: "下降"; tint: Theme.air; tinted: true }
        }
        KeyList {
            id: list

            name: "list"
            y: motion.height + Theme.gap
            visible: count > 0
            height: Math.ceil(count / 3) * (Theme.keyHeight + spacing) - spacing
            scrollable: false
            row: "ui://elections-morvela/晾衣架按键"
        }
    }
    Stack {
        id: rows

        visible: c2.page === "keys"
        spacing: Theme.smallGap

        ListRow { name: "study"; icon: "settings_remote"; tint: Theme.air; title: "学习遥控器" }
        ListRow { name: "n40"; icon: "apps"; tint: Theme.air; title: "更多按键" }
    }
    KeySheet {
        name: "n39"
        visible: c2.page === "extra"
        height: root.room
        emptyHint: "在学习遥控器页面学习的扩展按键会显示在这里"
    }
}
