// The card of an opening's panel: the picture of it in a frame, and beneath it the words of its state, in the
// openings' colour while it is open. The children are the picture.
import QtQuick
import Kit

GroundBox {
    id: root

    default property alias picture: frame.data
    property alias status: status.text
    property bool open: false

    radius: Theme.radius
    color: Theme.card

    Item {
        id: frame

        x: (parent.width - width) / 2
        y: 56
        width: 520
        height: parent.height - y - 36 - status.height - 44
    }
    Title {
        id: status

        y: frame.y + frame.height + 36
        width: parent.width
        centered: true
        color: root.open ? Theme.openings : Theme.secondary
    }
}
