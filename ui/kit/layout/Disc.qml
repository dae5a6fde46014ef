// The ground of a round control, as Surface is of the others: fills it, darkens under a finger and fades
// between colours. It paints the disc picture of its size and colour from the cover of a disc of that size,
// which every disc of the size shares, where a rounded rectangle drawn in software would draw its own disc
// for every item, at every opening of its screen, and a new picture would be drawn at each step of a fade.
import QtQuick
import Kit

DiscGround {
    property color base: Theme.card
    property bool pressed: false

    anchors.fill: parent
    z: -1
    color: Theme.press(base, pressed)

    Behavior on color {
        ColorAnimation {
            duration: Theme.quick
        }
    }
}
