// The ground of a round control, as Surface is of the others: fills it, darkens under a finger and fades
// between colours. It shows a picture that is drawn once for each size and colour and shared, where a rounded
// rectangle drawn in software would draw its own disc for every item, at every opening of its screen.
import QtQuick
import Kit

Image {
    property color base: Theme.card
    property bool pressed: false
    property color _fill: Theme.press(base, pressed)

    anchors.fill: parent
    z: -1
    source: width > 0 && height > 0 ? `image://disc/${String(_fill).slice(1)}` : ""
    sourceSize.width: Math.ceil(width)
    sourceSize.height: Math.ceil(height)

    Behavior on _fill {
        ColorAnimation {
            duration: Theme.quick
        }
    }
}
