// A track that its Segment children share equally.
import QtQuick
import Kit

GroundBox {
    id: root

    default property alias items: cells.data

    width: parent?.width ?? Theme.contentWidth
    height: Theme.touch
    radius: height / 2
    color: Theme.track

    Cells {
        id: cells

        x: 8
        y: 8
        width: root.width - 2 * x
        spacing: 0
    }
}
