// One action or limit of an automation. A short line joins it to the next.
import QtQuick
import Kit

Widget {
    id: root

    property string icon
    property alias note: detail.text
    // False while a tap opens nothing.
    property bool editable: true

    Accessible.role: Accessible.Button
    Accessible.name: step.text
    width: Theme.contentWidth
    height: Theme.tallRowHeight

    Controller { id: c1; name: "c1"; pages: ["edit", "order"] }

    Surface { pressed: root.pressed && root.editable }

    Box {
        name: "n84"
        x: disc.x + (disc.width - width) / 2
        y: root.height
        width: 2 * Theme.line
        height: Theme.smallGap
        color: Theme.trackStrong
    }

    IconDisc {
        id: disc

        name: "icon"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        icon: root.icon
    }

    Column {
        x: disc.x + disc.width + Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: buttons.x - x

        Label {
            id: step

            name: "nameText"
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: detail.visible ? 1 : 2
        }

        Caption {
            id: detail

            name: "msgText"
            // An instruction opens with a blank, which must not indent it.
            x: text.startsWith(" ") ? -5 : 0
            width: parent.width
            visible: text.trim() !== ""
        }
    }

    Row {
        id: buttons

        x: root.width - width - 12
        anchors.verticalCenter: parent.verticalCenter

        IconButton { name: "up"; icon: "arrow_upward"; tint: Theme.accent; visible: c1.page === "order" }
        IconButton { name: "down"; icon: "arrow_downward"; tint: Theme.accent; visible: c1.page === "order" }
        IconButton {
            name: "deleteButton"
            icon: "delete_outline"
            glyphSize: Theme.actionIconSize
            tint: Theme.off
            visible: c1.page === "edit"
        }
    }
}
