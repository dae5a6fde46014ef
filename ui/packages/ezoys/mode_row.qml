// A security mode with its switch and, for a mode of one's own, a delete button; or the row that adds one.
import QtQuick
import Kit

Widget {
    id: root

    Accessible.role: Accessible.Button
    Accessible.name: c1.page === "add" ? "添加设防模式" : name.text
    width: Theme.contentWidth
    height: Theme.tallRowHeight

    Controller { id: c1; name: "c1"; pages: ["mode", "add"] }

    // The row that adds a mode looks as every list's add row does.
    Surface {
        base: c1.page === "add" ? Theme.addGround : Theme.card
        pressed: root.pressed && !toggle.pressed && !remove.pressed
    }

    Group {
        visible: c1.page === "mode"
        anchors.fill: parent

        IconDisc {
            id: disc

            x: 20
            anchors.verticalCenter: parent.verticalCenter
            icon: "shield"
            tint: Theme.accent
            muted: !toggle.selected
        }

        Label {
            id: name

            name: "nameText"
            x: disc.x + disc.width + Theme.gap
            y: root.height / 2 - height - 2
            width: remove.x - x - Theme.smallGap
            elide: Text.ElideRight
        }

        Caption {
            name: "nameText2"
            x: name.x
            y: root.height / 2 + 4
        }

        IconButton {
            id: remove

            name: "deleteButton"
            x: toggle.x - width - Theme.smallGap
            anchors.verticalCenter: parent.verticalCenter
            icon: "delete_outline"
            title: "删除" + name.text
            tint: Theme.off
        }

        Toggle {
            id: toggle

            name: "btn_open"
            title: name.text
            checkable: false
            x: root.width - width - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
        }

        Group { name: "n107"; visible: false }
    }

    Row {
        visible: c1.page === "add"
        anchors.centerIn: parent
        spacing: 8

        Icon { icon: "add"; color: Theme.accent; size: 40; anchors.verticalCenter: parent.verticalCenter }
        Label { text: "添加设防模式"; color: Theme.accent }
    }
}
