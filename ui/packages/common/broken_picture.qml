// Stands in for a picture that cannot be loaded.
import QtQuick
import Kit

Widget {
    id: root

    width: 200
    height: 200

    Rectangle {
        anchors.fill: parent
        radius: Theme.smallRadius
        color: Theme.track
    }

    Icon {
        anchors.centerIn: parent
        icon: "broken_image"
        size: Math.max(1, Math.min(96, root.width / 2, root.height / 2))
        color: Theme.off
    }
}
