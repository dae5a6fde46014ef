// A row of a Wheel. The code colours it and enlarges it as it nears the middle.
import QtQuick
import Kit

Widget {
    id: root

    property alias titleName: label.name

    width: Theme.contentWidth
    height: Theme.wheelRowHeight

    Label {
        id: label

        name: "n0"
        anchors.centerIn: parent
        width: root.width * 0.84
        color: Theme.hint
        font.pixelSize: Theme.titleSize
        font.bold: root.scale > 1.08
        horizontalAlignment: Text.AlignHCenter
    }
}
