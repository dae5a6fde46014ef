// A short message low on the stage. The code narrows the text to what it holds, and the pill follows; it
// moves the pill within "room" off the controls of the screen below.
import QtQuick
import Kit

Widget {
    id: root

    width: Theme.stageWidth
    height: Theme.stageHeight + Theme.statusBar
    touchable: false

    Widget {
        name: "room"
        y: Theme.barBottom
        width: root.width
        height: root.height - y - Theme.margin
    }

    Widget {
        name: "content"
        x: (root.width - width) / 2
        y: root.height - height - 280
        width: message.contentWidth + 72
        height: message.height + 40

        Rectangle {
            anchors.fill: parent
            radius: 40
            color: Theme.toast
        }

        Note {
            id: message

            name: "messageText"
            anchors.centerIn: parent
            width: 580
            centered: true
            color: Theme.inverse
            maximumLineCount: 6
        }
    }

    Motion {
        name: "inAnim"

        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
    }

    Motion {
        name: "outAnim"

        NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.quick }
    }
}
