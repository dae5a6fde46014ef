// A small card with one measurement. Put two or three in Cells.
import QtQuick
import Kit

GroundBox {
    property alias value: figure.value
    property alias valueName: figure.valueName
    property alias unit: figure.unit
    property alias caption: figure.caption
    property alias captionName: figure.captionName
    property alias tint: figure.color

    width: (Theme.contentWidth - 2 * Theme.gap) / 3
    height: 156
    radius: Theme.radius
    color: Theme.card

    Figure {
        id: figure

        anchors.centerIn: parent
        size: 52
        maxWidth: parent.width - Theme.gap
    }
}
