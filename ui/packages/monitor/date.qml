// A day in the record's row of dates: its name over six dots, the middle one marked.
pragma ComponentBehavior: Bound
import QtQuick
import Kit

Widget {
    id: root

    width: 150

    Label {
        name: "title"
        y: 8
        width: root.width
        height: 56
        font.bold: true
        font.pixelSize: Theme.noteSize
        horizontalAlignment: Text.AlignHCenter
    }

    Repeater {
        model: 6

        Box {
            required property int index

            name: `point${index}`
            x: index * root.width / 6 - radius
            y: 80 - radius
            width: 2 * radius
            height: width
            radius: index === 3 ? 6 : 3
            color: index === 3 ? Theme.accent : Theme.off
        }
    }
}
