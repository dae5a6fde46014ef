// A panel's focus: the main value inside an open ring that shows where it stands in its range.
import QtQuick
import Kit

Group {
    id: root

    property color tint: Theme.cool
    property bool on: true
    property alias value: figure.value
    property alias valueName: figure.valueName
    property alias unit: figure.unit
    property alias caption: figure.caption
    property alias captionName: figure.captionName
    property alias blankCaption: figure.blankCaption
    readonly property alias blank: figure.blank
    // The ring follows the number in `value` between these, unless `fill` is set or the code sets
    // it through `ringName`.
    property real min: 16
    property real max: 30
    property alias fill: ring.fill
    property alias ringName: ring.name
    property alias size: ring.size

    width: size
    height: size * 0.89

    Ring {
        id: ring

        startAngle: -135
        sweep: 270
        tint: root.on ? root.tint : Theme.trackStrong
        fill: Math.max(0.001, (parseFloat(root.value) - root.min) / (root.max - root.min)) || 0
    }

    Figure {
        id: figure

        anchors.horizontalCenter: ring.horizontalCenter
        y: root.size * 0.27
        size: Theme.heroSize * root.size / 472
        maxWidth: root.size * 0.72
        color: root.on ? Theme.text : Theme.off
    }
}
