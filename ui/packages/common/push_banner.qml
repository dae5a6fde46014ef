// A notice pushed while the app runs: a card that slides down from the top, tinted by its kind, for three
// seconds. A tap opens the notice; the rest of the screen stays as it was.
import QtQuick
import Kit

Widget {
    id: root

    property real shown: 0

    width: Theme.stageWidth
    height: Theme.stageHeight + Theme.statusBar
    touchable: true

    Widget {
        id: card

        name: "content"
        x: Theme.margin
        y: Theme.statusBar + Theme.smallGap - (1 - root.shown) * (height + Theme.statusBar + Theme.gap)
        width: root.width - 2 * x
        height: 136

        Accessible.role: Accessible.Button
        Accessible.name: title.text

        Controller { id: c1; name: "c1"; pages: ["red", "blue", "green"] }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: card.pressed ? Theme.press(Theme.card, true) : Theme.card
            border.color: Theme.track
        }

        IconDisc {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            icon: c1.page === "red" ? "videocam" : c1.page === "blue" ? "cloud" : "notifications"
            tint: c1.page === "red" ? Theme.fault : c1.page === "blue" ? Theme.cool : Theme.good
        }
        Caption { x: 144; y: 26; text: "新消息" }
        Title {
            id: title

            name: "title"
            x: 144
            y: 62
            width: parent.width - x - Theme.margin
        }
        HitArea { name: "openButton"; Accessible.name: title.text }
    }

    Motion {
        name: "inAnim"

        NumberAnimation { target: root; property: "shown"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
    }

    Motion {
        name: "outAnim"

        NumberAnimation { target: root; property: "shown"; to: 0; duration: Theme.quick; easing.type: Easing.InCubic }
    }
}
