// A slider on a card, under its title and its value.
import QtQuick
import Kit

GroundBox {
    id: root

    property alias icon: face.icon
    property alias title: face.title
    property alias value: face.value
    property alias valueName: face.valueName
    property alias sliderName: bar.name
    property alias tint: bar.tint
    readonly property alias slider: bar

    width: parent?.width ?? Theme.contentWidth
    height: 188
    radius: Theme.radius
    color: Theme.card

    RowFace {
        id: face

        width: root.width
        height: 100
        tint: bar.tint
        value: `${Math.round(bar.fraction * 100)}%`
    }

    SliderBar {
        id: bar

        title: root.title
        x: Theme.margin
        y: 84
        width: root.width - 2 * x
    }
}
