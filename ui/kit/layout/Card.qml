// A white card that stacks its children and is as tall as they are.
import QtQuick
import Kit

GroundBox {
    id: root

    default property alias items: stack.data
    property real padding: Theme.margin
    property alias spacing: stack.spacing

    width: parent?.width ?? Theme.contentWidth
    height: stack.height + 2 * padding
    radius: Theme.radius
    color: Theme.card

    Stack {
        id: stack

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
    }
}
