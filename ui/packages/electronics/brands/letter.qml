// A letter of the index.
import QtQuick
import Kit

Button {
    id: root

    height: 64

    Rectangle {
        anchors.centerIn: parent
        width: 56
        height: width
        radius: width / 2
        color: Theme.wash(Theme.accent)
        visible: root.pressed
    }

    Caption {
        name: "name"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        color: Theme.accent
        font.bold: true
    }
}
