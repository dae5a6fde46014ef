// A large value with its unit, and a caption beneath. A value of dashes alone, a reading not yet known or one
// that the state has none of, stands as a light mark at half the size, with `blankCaption` beneath it where the
// code sets no caption.
import QtQuick
import Kit

Group {
    id: root

    property alias value: figure.text
    property alias valueName: figure.name
    property alias unit: suffix.text
    property alias caption: note.text
    property alias captionName: note.name
    property color color: Theme.text
    // Words for a value of dashes alone: why there is none.
    property string blankCaption
    readonly property bool blank: /^[-\s]+$/.test(value)
    property int size: Theme.heroSize
    // A value too long for this width is set smaller.
    property real maxWidth: Theme.contentWidth
    property bool centered: true
    readonly property real _lineWidth: figure.width + suffix.width

    // The largest whole size from the caption's up to `size` at which `text` is no wider than `room`, the
    // smallest where none is; `natural` is its width at `size`.
    function _fitted(text, room, natural) {
        const least = Math.min(Theme.captionSize, size)
        const fits = pixels => {
            probe.font = Qt.font({ family: Theme.font, pixelSize: pixels })
            return probe.advanceWidth(text) <= room
        }
        let pixels = Math.max(least, Math.min(size, Math.floor(size * room / natural)))
        if (fits(pixels)) {
            while (pixels < size && fits(pixels + 1))
                ++pixels
        } else {
            while (pixels > least && !fits(--pixels)) {}
        }
        return pixels
    }

    width: Math.max(_lineWidth, note.width, blankNote.visible ? blankNote.width : 0)
    height: figure.height + (caption ? note.height : blank && blankCaption ? blankNote.height : 0)

    Label {
        id: figure

        // What the value may take beside its unit.
        readonly property real room: root.maxWidth - suffix.width

        x: root.centered ? (root.width - root._lineWidth) / 2 : 0
        width: Math.min(natural.advanceWidth + 2, room)
        height: text ? root.size * 1.22 : 0
        color: root.blank ? Theme.hint : root.color
        // A value too wide for its room is set at the largest whole size, down to a caption's, at which it fits,
        // as Qt's fitting would set it; Qt finds it by laying the text out at size after size, each a font
        // engine of its own, where the width at the figure's size, scaled, names it or its neighbour.
        font.pixelSize: natural.advanceWidth <= room || room <= 0 ? natural.font.pixelSize
                                                                   : root._fitted(text, room, natural.advanceWidth)
        elide: Text.ElideNone

        TextMetrics {
            id: natural

            font.family: Theme.font
            font.pixelSize: root.blank ? Math.round(root.size / 2) : root.size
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

    FontMetrics { id: probe }

    Label {
        id: note

        x: root.centered ? (root.width - width) / 2 : 4
        y: figure.height
        width: Math.min(implicitWidth, root.maxWidth)
        color: Theme.secondary
        font.pixelSize: root.size > Theme.figureSize ? Theme.bodySize : Theme.captionSize
    }

    Label {
        id: blankNote

        x: root.centered ? (root.width - width) / 2 : 4
        y: figure.height
        width: Math.min(implicitWidth, root.maxWidth)
        visible: root.blank && !root.caption
        text: root.blankCaption
        color: Theme.secondary
        font.pixelSize: note.font.pixelSize
    }
}
