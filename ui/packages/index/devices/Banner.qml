// A strip above the rows that says what is wrong with a room's hardware, and leads to the remedy.
import QtQuick
import Kit

Button {
    id: root

    property color tint: Theme.accent
    property string action

    x: Theme.margin
    width: Theme.contentWidth
    height: Theme.touch

    Surface { base: Qt.alpha(root.tint, 0.09); pressed: root.pressed }
    Icon { x: Theme.radius; height: root.height; icon: root.icon; size: Theme.smallIconSize; color: root.tint }
    Label { x: 80; height: root.height; text: root.title; font.pixelSize: Theme.noteSize }

    Label {
        x: root.width - width - Theme.radius
        height: root.height
        text: root.action
        color: root.tint
        font.pixelSize: Theme.noteSize
        font.bold: true
    }
}
