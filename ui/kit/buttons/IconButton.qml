// A bare glyph with room for a finger.
import QtQuick
import Kit

Button {
    id: root

    property color tint: Theme.text
    property color color: Theme.clearShade
    property alias glyphSize: glyph.size
    property int size: Theme.touch

    Accessible.role: Accessible.Button
    Accessible.name: title || Theme.glyphName(icon)
    width: size
    height: size
    touchMargin: Math.max(0, (Theme.touch - size) / 2)
    opacity: dimmed ? Theme.disabledOpacity : 1

    Surface {
        base: root.color
        pressed: root.pressed
        radius: Math.min(width, height) / 2
    }

    Icon {
        id: glyph

        anchors.centerIn: parent
        icon: root.icon
        color: root.tint
    }
}
