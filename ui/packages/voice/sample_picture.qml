// The picture that stands in for one in the assistant's answer: a landscape drawn from shapes.
import QtQuick
import Kit

Widget {
    width: 376
    height: 236

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius - 12
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.wash(Theme.cool) }
            GradientStop { position: 1; color: Theme.wash(Theme.air) }
        }
    }

    Icon { x: parent.width - 120; y: 28; icon: "wb_sunny"; size: 72; color: Theme.light }
    Icon { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; icon: "landscape"; size: 180; color: Theme.air }
}
