// A disc with a glyph or a short title in it; a title that comes with a glyph goes beneath.
import QtQuick
import Kit

Button {
    id: root

    property color tint: Theme.off
    // Solid, with a white glyph.
    property bool on: selected
    property int size: 120
    readonly property bool _captioned: icon !== "" && title !== ""
    readonly property color _ink: on ? Theme.inverse : tint

    Accessible.role: Accessible.Button
    Accessible.name: title || Theme.glyphName(icon)
    Accessible.checked: on
    width: size
    height: size + (_captioned ? 52 : 0)
    opacity: dimmed ? Theme.disabledOpacity : 1

    Item {
        id: disc

        x: (root.width - width) / 2
        width: root.size
        height: root.size

        Disc {
            base: root.on ? root.tint : Theme.wash(root.tint)
            pressed: root.pressed
        }

        Icon {
            anchors.centerIn: parent
            icon: root.icon
            size: root.size * 0.54
            color: root._ink
        }
    }

    Label {
        name: "title"
        anchors.horizontalCenter: disc.horizontalCenter
        y: root._captioned ? root.size + 10 : (root.size - height) / 2
        text: root.title
        color: root._captioned ? Theme.text : root._ink
        font.pixelSize: root._captioned ? Theme.noteSize : Theme.titleSize
        font.bold: !root._captioned
    }
}
