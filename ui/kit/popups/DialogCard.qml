// The card of a dialog: an icon, a title, a message, the children, then one or two buttons.
import QtQuick
import Kit

Widget {
    id: root

    default property alias items: stack.data
    property alias icon: disc.icon
    property alias tint: disc.tint
    property alias title: heading.text
    property alias titleName: heading.name
    property alias message: words.text
    property alias messageName: words.name
    // A button whose name is empty is left out.
    property alias confirmName: confirm.name
    property alias confirmText: confirm.title
    property alias cancelName: cancel.name
    property alias cancelText: cancel.title
    // Confirming destroys something.
    property bool danger: false
    // Beyond this height all but the buttons scrolls.
    property real maxHeight: 1000
    readonly property alias confirmButton: confirm
    readonly property real _footRoom: confirmName || cancelName ? Theme.touch + 80 : 48

    width: 622
    height: pane.y + pane.height + _footRoom
    opaque: true
    // With no name, its children count as those of the component around it.
    primitive: name ? "widget" : ""

    Rectangle {
        anchors.fill: parent
        radius: Theme.sheetRadius
        color: Theme.card
    }

    ScrollPane {
        id: pane

        x: 40
        y: 48
        width: root.width - 2 * x
        height: Math.min(extent, root.maxHeight - y - root._footRoom)
        extent: stack.height
        scrollable: extent > height

        Stack {
            id: stack

            IconDisc {
                id: disc

                size: 128
                tint: root.danger ? Theme.fault : Theme.accent
                visible: icon !== ""
            }

            Title {
                id: heading

                name: "title"
                centered: true
                wrapMode: Text.Wrap
                visible: text !== ""
            }

            Paragraph {
                id: words

                name: "messageText"
                centered: true
                color: root.title ? Theme.secondary : Theme.text
                visible: text !== ""
            }
        }
    }

    Cells {
        x: pane.x
        y: root.height - Theme.touch - 40
        width: pane.width

        SecondaryButton {
            id: cancel

            height: Theme.touch
            title: "取消"
            tint: Theme.secondary
            visible: name !== ""
        }

        PrimaryButton {
            id: confirm

            name: "confirmButton"
            height: Theme.touch
            title: "确定"
            tint: root.danger ? Theme.fault : Theme.accent
            visible: name !== ""
        }
    }
}
