// A drop-down: a pill that shows the choice and opens a menu of the others.
import QtQuick
import Kit

DropDown {
    id: root

    property color ground: Theme.wash(Theme.off)

    Accessible.role: Accessible.ComboBox
    Accessible.name: title
    width: Math.max(200, label.implicitWidth + label.x + 64)
    height: 72
    touchMargin: 8
    opacity: dimmed ? Theme.disabledOpacity : 1
    popup: SelectMenu {}

    Surface {
        base: root.ground
        pressed: root.pressed
        radius: Theme.smallRadius
    }

    Label {
        id: label

        name: "title"
        x: Theme.gap
        width: root.width - x - 60
        height: root.height
        text: root.title
        font.pixelSize: Theme.noteSize
    }

    Icon {
        x: root.width - width - Theme.smallGap
        height: root.height
        icon: root.open ? "expand_less" : "expand_more"
        size: 40
        color: Theme.off
    }
}
