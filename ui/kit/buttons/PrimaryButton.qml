// The pill that does a page's main thing, and the base of the other pills.
import QtQuick
import Kit

Button {
    id: root

    property color tint: Theme.accent
    property color color: tint
    property color textColor: Theme.inverse
    property alias titleName: label.name
    // As wide as its title and lower: for rows, cards and fields.
    property bool small: false

    Accessible.role: Accessible.Button
    Accessible.name: title
    width: small ? label.implicitWidth + glyph.width + 56 : parent?.width ?? Theme.contentWidth
    height: small ? 64 : Theme.buttonHeight
    touchMargin: Math.max(0, (Theme.touch - height) / 2)
    opacity: dimmed ? Theme.disabledOpacity : 1

    Surface {
        base: root.color
        pressed: root.pressed
        radius: height / 2
    }

    Icon {
        id: glyph

        anchors.right: label.left
        anchors.verticalCenter: parent.verticalCenter
        width: icon ? size + 12 : 0
        icon: root.icon
        size: root.small ? 32 : 40
        color: root.textColor
        horizontalAlignment: Text.AlignLeft
    }

    Label {
        id: label

        name: "title"
        x: (root.width - width + glyph.width) / 2
        width: Math.min(implicitWidth, root.width - glyph.width - Theme.gap)
        height: root.height
        text: root.title
        color: root.textColor
        font.pixelSize: root.small ? Theme.noteSize : 32
        font.bold: !root.small
    }
}
