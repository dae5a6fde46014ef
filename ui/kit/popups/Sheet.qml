// A panel that rises from the foot of the stage: a title, the children, then the main button.
import QtQuick
import Kit

Popup {
    id: root

    default property alias items: stack.data
    // With a name, the panel's children are reached through it.
    property alias contentName: panel.name
    property alias title: heading.text
    property alias titleName: heading.name
    property alias spacing: stack.spacing
    // Theme.page where the children are cards.
    property alias color: ground.color
    // A button whose name is empty is left out.
    property alias confirmName: confirm.name
    property alias confirmText: confirm.title
    property alias cancelName: close.name
    readonly property alias confirmButton: confirm

    Widget {
        id: panel

        y: root.height - root.hiddenBelow - height * root.shown
        width: root.width
        height: confirm.y + (confirm.visible ? confirm.height : -Theme.gap) + 48
        opaque: true
        primitive: name ? "widget" : ""

        Rectangle {
            id: ground

            width: panel.width
            height: panel.height + 2 * radius
            radius: Theme.sheetRadius
            color: Theme.card
        }

        Title {
            id: heading

            name: "title"
            x: Theme.rowHeight
            y: 18
            width: panel.width - 2 * x
            height: Theme.touch
            centered: true
        }

        IconButton {
            id: close

            x: panel.width - width - Theme.smallGap
            y: heading.y
            icon: "close"
            glyphSize: 40
            tint: Theme.off
            visible: name !== ""
        }

        Stack {
            id: stack

            x: Theme.margin
            y: root.title || root.cancelName ? 120 : Theme.margin
            width: panel.width - 2 * x
        }

        PrimaryButton {
            id: confirm

            x: stack.x
            y: stack.y + stack.height + Theme.gap
            width: stack.width
            title: "确定"
            visible: name !== ""
        }
    }
}
