// A field of several lines, which grows with its text.
import QtQuick
import Kit

InputArea {
    id: root

    property color ground: Theme.card
    property real minHeight: 280

    Accessible.role: Accessible.EditableText
    Accessible.name: prompt
    width: parent?.width ?? Theme.contentWidth
    height: Math.max(minHeight, implicitHeight)
    padding: Theme.radius

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: Theme.radius
        color: root.ground
        border.width: Theme.line
        border.color: root.activeFocus ? Theme.accent : root.ground
    }
}
