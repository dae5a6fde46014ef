// The menu of a Select: below its button where there is room, otherwise above.
import QtQuick
import Kit

Widget {
    id: root

    property rect anchor

    Box {
        readonly property real below: root.anchor.y + root.anchor.height + 8

        x: Math.max(Theme.smallGap, root.anchor.x + root.anchor.width - width)
        y: below + height < root.height ? below : Math.max(0, root.anchor.y - height - 8)
        width: Math.max(320, root.anchor.width)
        height: Math.min(list.count, 5.5) * Theme.touch + 2 * list.y
        radius: Theme.radius
        color: Theme.card
        border.width: Theme.line
        border.color: Theme.trackStrong

        List {
            id: list

            name: "list"
            x: 8
            y: 8
            width: parent.width - 2 * x
            height: parent.height - 2 * y
            delegate: ListRow {
                height: Theme.touch
                accessory: "tick"
            }
        }
    }
}
