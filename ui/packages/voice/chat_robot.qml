// What the assistant answered: a white bubble at the left. A picture in the answer shows above its words.
import QtQuick
import Kit

Widget {
    id: root

    // A tap on the answer follows its link. The reader says its words without their markup.
    Accessible.role: Accessible.Button
    Accessible.name: words.text.replace(/<[^>]*>/g, "")
    width: Theme.stageWidth
    height: Math.max(bubble.height, face.height)

    Group {
        name: "slide"
        width: root.width
        height: root.height

        AssistantFace { id: face }

        Box {
            id: bubble

            name: "n1"
            x: face.x + face.width + Theme.smallGap
            width: Math.max(words.width, picture.visible ? picture.width : 0) + 56
            height: column.height + 2 * 20
            radius: Theme.radius
            color: Theme.press(Theme.card, root.pressed)

            Column {
                id: column

                x: 28
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.smallGap

                ImageLoader {
                    id: picture

                    name: "picture"
                    width: 360
                    height: 220
                    fill: "cover"
                    visible: false
                }

                Label {
                    id: words

                    name: "msgText"
                    width: 470
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
