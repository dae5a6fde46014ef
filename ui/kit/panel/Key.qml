// A key of a panel: an icon in a disc over its title. Without an icon it is a low card of words.
import QtQuick
import Kit

Button {
    id: root

    property color tint: Theme.accent
    // A solid disc and a white glyph.
    property bool on: selected
    // Keeps its tint while off: a key that has no state, but a meaning.
    property bool tinted: false
    property alias titleName: label.name
    property alias iconName: disc.name
    property alias discSize: disc.size
    property color color: Theme.card
    readonly property bool _hasIcon: disc.url !== ""

    Accessible.role: Accessible.Button
    Accessible.name: title || Theme.glyphName(icon)
    Accessible.checked: on
    width: (Theme.contentWidth - 2 * Theme.gap) / 3
    height: !_hasIcon ? Theme.rowHeight : Theme.keyHeight - ((parent as KeyGrid)?.compact ? Theme.gap : 0)

    Surface {
        base: root.on && !root._hasIcon ? root.tint : root.color
        pressed: root.pressed
    }

    IconDisc {
        id: disc

        name: "icon"
        x: (root.width - size) / 2
        y: (root.height - size - (label.text ? 52 : 0)) / 2
        opacity: label.opacity
        icon: root.icon
        tint: url.includes("/") ? urlTint : root.tint
        bare: !root._hasIcon
        solid: root.on
        muted: !root.on && !root.tinted
    }

    Label {
        id: label

        name: "title"
        x: 8
        y: root._hasIcon ? disc.y + disc.size + 14 : (root.height - height) / 2
        width: root.width - 2 * x
        opacity: root.dimmed ? Theme.disabledOpacity : 1
        text: root.title
        color: root.on && !root._hasIcon ? Theme.inverse : Theme.text
        font.pixelSize: Theme.noteSize
        horizontalAlignment: Text.AlignHCenter
    }
}
