// A key of a number pad: a digit or a glyph.
import QtQuick
import Kit

Button {
    id: root

    property color color: Theme.card

    Accessible.role: Accessible.Button
    Accessible.name: title
    width: (Theme.contentWidth - 2 * Theme.gap) / 3
    height: Theme.tallRowHeight
    opacity: dimmed ? Theme.disabledOpacity : 1

    Surface {
        base: root.color
        pressed: root.pressed
    }

    Icon {
        anchors.centerIn: parent
        icon: root.icon
        color: Theme.secondary
    }

    Label {
        name: "title"
        anchors.centerIn: parent
        text: root.title
        font.pixelSize: text.length > 1 ? Theme.bodySize : Theme.headlineSize
    }
}
