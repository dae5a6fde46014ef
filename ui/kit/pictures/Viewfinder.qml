// The camera's square picture for a code, with rounded corners and a bracket at each corner of where the
// code belongs. The code shows the camera in its child "camera".
import QtQuick
import Kit

Item {
    id: root

    property string cameraName: "camera"

    width: Theme.contentWidth
    height: width

    Rectangle { anchors.fill: parent; color: Theme.text }
    Icon { anchors.centerIn: parent; icon: "photo_camera"; size: 120; color: Theme.secondary }
    Group { name: root.cameraName; anchors.fill: parent; clip: true }

    // Rounds the picture's corners by painting the page over them.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -border.width
        radius: Theme.radius + border.width
        color: Theme.clear
        border.width: Theme.smallGap
        border.color: Theme.page
    }

    Repeater {
        model: 4

        Item {
            required property int index

            anchors.fill: parent
            anchors.margins: 72
            rotation: 90 * index

            Rectangle { width: 72; height: 8; radius: 4; color: Theme.inverse }
            Rectangle { width: 8; height: 72; radius: 4; color: Theme.inverse }
        }
    }
}
