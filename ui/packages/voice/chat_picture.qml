// A picture that the assistant answered with.
import QtQuick
import Kit

Widget {
    id: root

    width: Theme.stageWidth
    height: frame.height

    AssistantFace { id: face }

    Box {
        id: frame

        x: face.x + face.width + Theme.smallGap
        width: 400
        height: 260
        radius: Theme.radius
        color: Theme.card
        clip: true

        ImageLoader { name: "n7"; anchors.fill: parent; anchors.margins: 12; fill: "cover" }
    }
}
