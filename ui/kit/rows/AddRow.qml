// The row that ends a list and adds to it.
import QtQuick
import Kit

Button {
    id: root

    Accessible.role: Accessible.Button
    Accessible.name: title
    width: parent?.width ?? Theme.contentWidth
    height: Theme.rowHeight
    title: "添加"

    Surface {
        base: Theme.addGround
        pressed: root.pressed
    }

    Row {
        anchors.centerIn: parent
        spacing: 8

        Icon { icon: "add"; size: 40; height: root.height; color: Theme.accent }
        Label { name: "title"; height: root.height; text: root.title; color: Theme.accent }
    }
}
