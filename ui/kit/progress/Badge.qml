// A red dot, or a red pill around a count or a word.
import QtQuick
import Kit

Label {
    id: root

    property color tint: Theme.fault
    // Tinted words on a pale ground: a status rather than an alarm.
    property bool pale: false

    width: text ? Math.max(height, implicitWidth + (text.length > 1 ? 24 : 0)) : height
    height: text ? 36 : 18
    color: pale ? tint : Theme.inverse
    font.pixelSize: 22
    horizontalAlignment: Text.AlignHCenter

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: height / 2
        color: root.pale ? Theme.wash(root.tint) : root.tint
    }
}
