// A row of the lock's date-time wheels. Its words take the whole of the narrow column, so that a year with
// its 年 shows whole beside the four other wheels.
import QtQuick
import Kit

Widget {
    id: root

    width: Theme.contentWidth
    height: Theme.wheelRowHeight

    Label {
        name: "n0"
        anchors.centerIn: parent
        width: root.width
        color: Theme.hint
        font.pixelSize: Theme.titleSize
        font.bold: root.scale > 1.08
        horizontalAlignment: Text.AlignHCenter
    }
}
