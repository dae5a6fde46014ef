// Shows which of several steps or pages this is.
import QtQuick
import Kit

Row {
    id: root

    property int count: 3
    property int index: 0

    spacing: 12

    Repeater {
        model: root.count

        Rectangle {
            required property int index

            width: index === root.index ? 40 : height
            height: 12
            radius: height / 2
            color: index === root.index ? Theme.accent : Theme.trackStrong
        }
    }
}
