// Example sentences, to say or to tap. They rise into place when the panel opens.
import QtQuick
import Kit

Widget {
    id: root

    width: Theme.stageWidth
    height: parent?.height ?? 1000
    opaque: true

    Title {
        name: "tipsTitle"
        x: Theme.margin
        y: Theme.gap
        width: root.width - 2 * x
        text: "您可以这样对我说"
    }

    Repeater {
        model: 6

        SecondaryButton {
            required property int index

            name: "tip" + index
            x: Theme.margin
            y: 100 + index * (Theme.buttonHeight + Theme.smallGap)
            width: Theme.stageWidth - 2 * x
            icon: "chat_bubble_outline"
        }
    }
}
