// A partner in the binding of keys to lights: a light that a key drives, or a panel's key that drives a
// light. Its picture, its name, its floor and room, whether it is the default one, and the key that unbinds it.
import QtQuick
import Kit

Widget {
    id: root

    Accessible.role: Accessible.StaticText
    Accessible.name: name.text
    width: parent?.width ?? Theme.contentWidth
    height: Theme.tallRowHeight

    Surface {}

    ImageLoader {
        name: "loader_icon"
        x: Theme.gap
        y: (root.height - height) / 2
        width: 72
        height: 72
        glyphSize: 44
    }

    Label {
        id: name

        name: "text_switch_name"
        x: 120
        y: 22
        width: Math.min(implicitWidth, root.width - x - mark.width - Theme.touch - 2 * Theme.gap)
    }

    Badge {
        id: mark

        name: "text_default"
        x: name.x + name.width + 12
        y: name.y + (name.height - height) / 2
        text: "默认"
        tint: Theme.light
        pale: true
    }

    Row {
        x: name.x
        y: 70
        spacing: 8

        Caption { id: floor; name: "text_layer" }
        Caption { text: "·"; visible: floor.text !== "" }
        Caption { name: "text_room" }
    }

    IconButton {
        name: "btn_delete"
        x: root.width - width - 12
        y: (root.height - height) / 2
        icon: "link_off"
        tint: Theme.fault
        Accessible.name: "解除绑定"
    }
}
