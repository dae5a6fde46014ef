// A device in a list: its icon and name, its room or what is wrong with it, and a switch or an arrow.
import QtQuick
import Kit

Widget {
    id: root

    readonly property bool picking: c1.page === "pick"
    // Whether a tap leads anywhere, which the code says; a picker's row always does.
    property bool opens: true
    readonly property bool troubled: offline.text !== "" || c2.page === "unregister"
    readonly property real indent: c1.page === "two" ? 48 : c1.page === "three" ? 96 : 0
    readonly property real textX: disc.x + disc.width + Theme.gap
    readonly property real textWidth: width - textX - 148

    // A tap opens the device; the reader names the row, and its switch, by the device.
    Accessible.role: Accessible.Button
    Accessible.name: deviceName.text
    width: Theme.contentWidth
    height: Theme.tallRowHeight

    Controller { id: c1; name: "c1"; pages: ["main", "two", "three", "sub", "pick"] }
    Controller { id: c2; name: "c2"; pages: ["normal", "unregister"] }

    Surface { name: "ground"; pressed: root.pressed && !toggle.pressed && (root.opens || root.picking) }

    Icon {
        x: root.indent - 26
        height: root.height
        visible: root.indent > 0
        icon: "subdirectory_arrow_right"
        size: 32
        color: Theme.trackStrong
    }

    IconDisc {
        id: disc

        name: "loader_type"
        x: 20 + root.indent
        anchors.verticalCenter: parent.verticalCenter
        muted: root.troubled || (toggle.visible && !toggle.selected)
    }

    Item {
        visible: toggle.visible && offline.text === ""

        // A running light. An off device is not at fault, so the red that the code gives it is not drawn.
        Box {
            name: "icon_open"
            visible: Qt.colorEqual(color, Theme.good)
            x: disc.x + disc.width - width
            y: disc.y + disc.height - height
            width: 22
            height: 22
            radius: 11
            border.width: 4
            border.color: Theme.card
        }
    }

    Label {
        id: deviceName

        name: "text_name"
        x: root.textX
        y: (root.height - height) / 2 - (root.troubled || room.text !== "" ? 19 : 0)
        width: root.textWidth
    }

    Item {
        x: root.textX
        y: root.height / 2 + 6

        Caption { id: room; name: "defence"; width: root.textWidth; visible: !root.troubled }
        Caption { id: offline; name: "offline"; width: root.textWidth; visible: false; color: Theme.fault }
        Caption { text: "未配置"; visible: root.troubled && offline.text === ""; color: Theme.light }
    }

    Item {
        visible: !root.picking

        Toggle {
            id: toggle

            name: "btn_open"
            Accessible.name: deviceName.text
            // Whatever it last showed, a device that cannot be reached is not in the user's hand.
            tint: offline.text !== "" ? Theme.off : Theme.accent
            x: root.width - width - Theme.gap
            y: (root.height - height) / 2
        }

        Group { id: arrow; name: "icon_arrow" }
    }

    Icon {
        x: root.width - width - Theme.smallGap
        height: root.height
        visible: arrow.visible || root.picking
        icon: "chevron_right"
        color: Theme.off
    }
}
