// One timer: when it fires, and what it then does. The code sets the height to fit the words, with 136
// to spare: the words stand between equal margins, and the disc in the middle.
import QtQuick
import Kit

Widget {
    id: root

    width: Theme.contentWidth
    height: Theme.tallRowHeight + 2 * Theme.margin

    Button {
        id: face

        name: "n70"
        Accessible.name: when.text.trim() || "执行时间未知"
        anchors.fill: parent

        Surface { pressed: face.pressed }

        IconDisc {
            id: disc

            x: Theme.gap
            y: Math.round((root.height - height) / 2)
            icon: "icon:alarm/accent"
        }

        Label {
            id: when

            name: "title"
            x: disc.x + disc.width + Theme.gap
            y: 40
            width: root.width - x - 96
            font.pixelSize: Theme.titleSize
            font.bold: true
        }

        Note {
            id: actions

            name: "n73"
            x: when.x
            y: when.y + 56
            width: when.width
        }

        // A record that the app cannot read in full still says so, rather than leave a blank.
        Label {
            x: when.x
            y: when.y
            width: when.width
            visible: when.text.trim() === ""
            text: "执行时间未知"
            color: Theme.off
            font.pixelSize: Theme.titleSize
            font.bold: true
        }

        Note {
            x: actions.x
            y: actions.y
            width: actions.width
            visible: actions.text.trim() === ""
            text: "还没有要执行的动作，点开添加"
            color: Theme.off
        }
    }

    IconButton {
        name: "deleteButton"
        x: root.width - width - 12
        y: Math.round(when.y + (when.height - height) / 2)
        icon: "delete_outline"
        glyphSize: Theme.actionIconSize
        tint: Theme.off
    }
}
