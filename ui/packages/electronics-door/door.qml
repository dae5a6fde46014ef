// A motorised sliding door: two leaves that part in their frame.
import QtQuick
import Kit

OpeningPage {
    id: root

    component Leaf: Rectangle {
        y: 12
        height: parent.height - y
        radius: 6
        color: Qt.tint(Theme.card, Theme.wash(Theme.openings))
        border { width: 10; color: Qt.lighter(Theme.openings, 1.28) }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: parent.grip
            width: 10
            height: 72
            radius: 5
            color: Theme.openings
        }
        property real grip: 0
    }

    title: "门"
    openIcon: "sensor_door"
    closeIcon: "door_front"

    // The leaves slide behind the frame's edges.
    Item {
        anchors.fill: parent
        clip: true

        Rectangle { anchors.fill: parent; radius: 8; color: Theme.wash(Theme.openings) }
        Icon { anchors.centerIn: parent; icon: "meeting_room"; size: 112; color: Qt.lighter(Theme.openings, 1.2) }
        Leaf { id: left; x: -width * 0.8 * root.openness; width: parent.width / 2; grip: width - 28 }
        Leaf { x: parent.width / 2 + width * 0.8 * root.openness; width: left.width; grip: 18 }
    }
    Rectangle { x: -20; width: parent.width - 2 * x; height: 24; radius: height / 2; color: Theme.openings }
}
