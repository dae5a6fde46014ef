// The upright two-way key of a remote: volume, channel.
import QtQuick
import Kit

GroundBox {
    id: root

    property alias title: label.text
    property alias titleName: label.name
    property alias upName: up.name
    property alias downName: down.name
    property alias upIcon: up.icon
    property alias downIcon: down.icon

    width: 212
    height: 348
    // A hair short of a half circle: a ground painted as two halves leaves a seam between them on a board
    // that shrinks its keys, where a strip between the halves has none.
    radius: width / 2 - 2
    color: Theme.card

    IconButton {
        id: up

        x: (root.width - width) / 2
        y: 4
        size: 132
        icon: "add"
    }

    Label {
        id: label

        anchors.centerIn: parent
        color: Theme.secondary
    }

    IconButton {
        id: down

        x: up.x
        y: root.height - height - up.y
        size: up.size
        icon: "remove"
    }
}
