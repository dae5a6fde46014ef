// One glyph of the icon font, centred in a square of `size`.
import QtQuick
import Kit

Glyph {
    id: root

    // A glyph's name ("lightbulb"), or an address with an optional tint ("icon:lightbulb/light").
    property string icon
    property int size: Theme.iconSize
    readonly property var _parts: icon.replace("icon:", "").split("/")

    width: size
    height: size
    text: _parts[0]
    color: _parts.length > 1 ? Theme.tint(_parts[1]) : Theme.text
    family: Theme.iconFont
    pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    // The font joins a known name into one square glyph; anything else stays a row of letters.
    onContentWidthChanged: {
        if (root.contentWidth > root.pixelSize * 1.5)
            console.warn(`unknown icon "${text}"`);
    }
}
