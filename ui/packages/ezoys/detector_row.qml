// A detector of the home, its room, and whether it raises the alarm in the mode; or the last row, which
// adds a body sensor.
import QtQuick
import Kit

Widget {
    id: root

    Accessible.role: Accessible.Button
    Accessible.name: c1.page === "add" ? add.title : name.text
    width: Theme.contentWidth
    height: Theme.tallRowHeight

    Controller { id: c1; name: "c1"; pages: ["detector", "add"] }

    Group {
        visible: c1.page === "detector"
        anchors.fill: parent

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

    AddRow {
        id: add

        name: "n104"
        visible: c1.page === "add"
        height: root.height
        title: "添加人体传感器"
    }
}
