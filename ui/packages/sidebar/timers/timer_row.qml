// One timer: when it fires, and what it then does. The code sets the height to fit the words.
import QtQuick
import Kit

Widget {
    id: root

    width: Theme.contentWidth
    height: Theme.tallRowHeight + 2 * Theme.margin

    Button {
        id: face

        name: "n70"
        anchors.fill: parent

        Surface { pressed: face.pressed }

        IconDisc {
            id: disc

            x: Theme.gap
            y: Theme.margin
            icon: "icon:alarm/accent"
        }

        Label {
            id: when

            name: "title"
            x: disc.x + disc.width + Theme.gap
            y: Theme.margin
            width: root.width - x - 96
            font.pixelSize: Theme.titleSize
            font.bold: true
        }

        Note {
            name: "n73"
            x: when.x
            y: 88
            width: when.width
        }
    }

    IconButton {
        name: "deleteButton"
        x: root.width - width - 12
        y: 12
        icon: "delete_outline"
        glyphSize: 40
        tint: Theme.off
    }
}
