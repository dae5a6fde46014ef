// The ground of a control: fills it, darkens under a finger and fades between colours.
import QtQuick
import Kit

Rectangle {
    property color base: Theme.card
    property bool pressed: false

    anchors.fill: parent
    z: -1
    radius: Theme.radius
    color: Theme.press(base, pressed)

    Behavior on color {
        ColorAnimation {
            duration: Theme.quick
        }
    }
}
