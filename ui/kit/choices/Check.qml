// A tick box, with its title beside it.
import QtQuick
import Kit

Button {
    id: root

    property color tint: Theme.accent
    property bool on: selected
    property string mark: "check_circle"

    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checked: on
    width: glyph.width + (title ? label.implicitWidth + 12 : 0)
    height: glyph.height
    checkable: true
    touchMargin: (Theme.touch - glyph.height) / 2
    opacity: dimmed ? Theme.disabledOpacity : 1

    Icon {
        id: glyph

        anchors.verticalCenter: parent.verticalCenter
        icon: root.on ? root.mark : "radio_button_unchecked"
        color: Theme.press(root.on ? root.tint : Theme.trackStrong, root.pressed)
    }

    Label {
        id: label

        name: "title"
        x: glyph.width + 12
        width: root.width - x
        height: root.height
        text: root.title
        font.pixelSize: Theme.noteSize
    }
}
