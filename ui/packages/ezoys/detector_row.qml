// A detector of the home, its room, and whether it raises the alarm in the mode.
import QtQuick
import Kit

Widget {
    id: root

    Accessible.role: Accessible.Button
    Accessible.name: name.text
    width: Theme.contentWidth
    height: Theme.tallRowHeight

    Controller { name: "c1"; pages: ["detector", "add"] }

    Surface {}

    IconDisc {
        id: disc

        name: "loader_type"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        muted: !toggle.selected
    }

    Label {
        id: name

        name: "nameText"
        x: disc.x + disc.width + Theme.gap
        y: root.height / 2 - height - 2
        width: toggle.x - x - Theme.gap
        elide: Text.ElideRight
    }

    Caption {
        name: "nameText2"
        x: name.x
        y: root.height / 2 + 4
    }

    Group { name: "deleteButton"; visible: false }

    Toggle {
        id: toggle

        name: "btn_open"
        title: name.text
        checkable: false
        x: root.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
    }
}
