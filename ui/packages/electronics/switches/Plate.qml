// The square plate of a wall switch, in the middle of its holder, on which the keys stand 28 in from its edge.
import QtQuick
import Kit

Rectangle {
    x: ((parent?.width ?? width) - width) / 2
    width: 560
    height: 560
    radius: 44
    color: Theme.card
    border.width: Theme.line
    border.color: Theme.track
}
