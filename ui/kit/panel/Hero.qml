// A panel's focus: a large icon that takes its colour when on, with the main value beside it or a
// caption beneath.
import QtQuick
import Kit

GroundBox {
    id: root

    property alias icon: disc.icon
    property alias iconName: disc.name
    property color tint: Theme.accent
    property bool on: true
    property alias value: figure.value
    property alias valueName: figure.valueName
    property alias unit: figure.unit
    property alias caption: figure.caption
    property alias captionName: figure.captionName
    readonly property bool _beside: value !== ""

    width: parent?.width ?? Theme.contentWidth
    height: 380
    radius: Theme.radius
    color: Theme.card

    // On whole pixels and of an even size: a disc that is not is drawn with a seam down its middle.
    IconDisc {
        id: disc

        x: root._beside ? 56 : Math.round((root.width - size) / 2)
        y: Math.round((root.height - size - (root._beside ? 0 : figure.height * 1.4)) / 2)
        size: 2 * Math.round((root._beside ? Math.min(220, root.height - 64) : Math.min(320, root.height * 0.62)) / 2)
        glyphSize: size * 0.6
        tint: root.tint
        muted: !root.on
    }

    Figure {
        id: figure

        x: root._beside ? disc.x + disc.size + 60 : (root.width - width) / 2
        y: root._beside ? (root.height - height) / 2 : disc.y + disc.size + 20
        maxWidth: root.width - (root._beside ? disc.size + 140 : 2 * Theme.margin)
        centered: !root._beside
        color: root.on ? Theme.text : Theme.off
    }
}
