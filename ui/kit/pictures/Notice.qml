// A tinted strip with a tip or a warning.
import QtQuick
import Kit

GroundBox {
    id: root

    property alias icon: glyph.icon
    property alias text: words.text
    property alias textName: words.name
    property color tint: Theme.accent

    width: parent?.width ?? Theme.contentWidth
    height: words.height + 2 * Theme.gap
    radius: Theme.smallRadius
    color: Qt.alpha(tint, 0.09)

    Icon {
        id: glyph

        x: Theme.gap
        y: Theme.gap + 2
        icon: "info"
        size: 36
        color: root.tint
    }

    Note {
        id: words

        x: glyph.x + glyph.width + Theme.smallGap
        y: Theme.gap
        width: root.width - x - Theme.gap
        color: Theme.text
    }
}
