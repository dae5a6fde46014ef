// A large value with its unit, and a caption beneath.
import QtQuick
import Kit

Group {
    id: root

    property alias value: figure.text
    property alias valueName: figure.name
    property alias unit: suffix.text
    property alias caption: note.text
    property alias captionName: note.name
    property alias color: figure.color
    property int size: Theme.heroSize
    // A value too long for this width is set smaller.
    property real maxWidth: Theme.contentWidth
    property bool centered: true
    readonly property real _lineWidth: figure.width + suffix.width

    width: Math.max(_lineWidth, note.width)
    height: figure.height + (caption ? note.height : 0)

    Label {
        id: figure

        x: root.centered ? (root.width - root._lineWidth) / 2 : 0
        width: Math.min(natural.advanceWidth + 2, root.maxWidth - suffix.width)
        height: text ? root.size * 1.22 : 0
        font.pixelSize: root.size
        // Fitting lays the text out at size after size until it fits, each size a font engine of its own, and it
        // runs whenever the text changes, before the width has followed it: only a value too wide needs it.
        fontSizeMode: natural.advanceWidth + 2 > root.maxWidth - suffix.width ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Theme.captionSize
        elide: Text.ElideNone

        TextMetrics {
            id: natural

            font: figure.font
            text: figure.text
        }
    }

    Label {
        id: suffix

        // A degree sign belongs to the digits; any other unit stands smaller beside them.
        readonly property bool degree: text === "°"

        anchors.left: figure.right
        anchors.baseline: figure.baseline
        leftPadding: degree || !text ? 0 : 6
        color: degree ? figure.color : Theme.secondary
        font.pixelSize: degree ? root.size : Math.max(Theme.captionSize, root.size * 0.3)
    }

    Label {
        id: note

        x: root.centered ? (root.width - width) / 2 : 4
        y: figure.height
        width: Math.min(implicitWidth, root.maxWidth)
        color: Theme.secondary
        font.pixelSize: root.size > Theme.figureSize ? Theme.bodySize : Theme.captionSize
    }
}
