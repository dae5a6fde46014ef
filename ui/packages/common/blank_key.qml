// A key place that no learnt key fills yet: a remote's key, named by its place, that waits to be taught.
import QtQuick
import Kit

Widget {
    id: root

    // The place in the board of three columns that holds it, from 1, as the list sets it down.
    readonly property int place: Math.round(y / (height + Theme.gap)) * 3 + Math.round(x / (width + Theme.gap)) + 1

    Accessible.role: Accessible.Button
    Accessible.name: label.text + "，待学习"
    width: (Theme.contentWidth - 2 * Theme.gap) / 3
    height: Theme.keyHeight + Theme.gap
    // It has nothing to send: a finger passes through it.
    touchable: false

    Surface {
        line: Theme.line
        lineColor: Theme.wash(Theme.accent)
    }

    Column {
        anchors.centerIn: parent
        spacing: 10

        IconDisc {
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.smallKeySize
            icon: "settings_remote"
            tint: Theme.accent
        }
        Label {
            id: label

            name: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "按键 " + root.place
            font.pixelSize: Theme.noteSize
        }
        Badge {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "待学习"
            tint: Theme.accent
            pale: true
        }
    }
}
