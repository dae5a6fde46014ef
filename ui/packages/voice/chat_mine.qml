// What the user said: a bubble at the right, beside his picture. In learn mode it widens to offer "教我".
import QtQuick
import Kit

Widget {
    id: root

    width: Theme.stageWidth
    height: Math.max(bubble.height, head.height)

    Controller { id: c1; name: "c1"; pages: ["normal", "study"] }

    Group {
        name: "slide"
        width: root.width
        height: root.height

        Widget {
            id: head

            name: "head"
            x: root.width - width - Theme.margin
            width: Theme.avatarSize
            height: Theme.avatarSize

            Avatar { name: "n7"; size: Theme.avatarSize; ground: Theme.page }
        }

        Box {
            id: bubble

            name: "n0"
            anchors.right: head.left
            anchors.rightMargin: Theme.smallGap
            width: words.width + 56
            height: words.height + 2 * 20
            radius: Theme.radius
            color: Theme.accent

            Label {
                id: words

                name: "msgText"
                anchors.right: parent.right
                anchors.rightMargin: 28
                anchors.verticalCenter: parent.verticalCenter
                width: 470
                wrapMode: Text.Wrap
                color: Theme.inverse
            }

            Chip {
                name: "studyButton"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 104
                title: "教我"
                color: Theme.card
                textColor: Theme.accent
                visible: opacity > 0
                enabled: c1.page === "study"
            }
        }
    }
}
