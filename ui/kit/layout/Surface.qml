// The ground of a control or a card: fills it, darkens under a finger and fades between colours. It draws as
// a Rectangle with a radius would, pixel for pixel, but from corners that every ground of its radius and
// colour shares, where a Rectangle drawn in software paints its own at every opening of its screen.
import QtQuick
import Kit

Ground {
    // Named, the code can find it, as a test does to see whether a press is drawn.
    property string name
    property color base: Theme.card
    property bool pressed: false

    anchors.fill: parent
    z: -1
    radius: Theme.radius
    color: Theme.press(base, pressed)
    lineColor: Theme.track

    Behavior on color {
        ColorAnimation {
            duration: Theme.quick
        }
    }
}
