// One service of the estate main page: its picture and name, and a dot while it has something new.
import QtQuick
import Kit

Widget {
    id: root

    Accessible.role: Accessible.Button
    Accessible.name: label.text
    height: 200

    Surface { pressed: root.pressed }

    IconDisc {
        name: "icon_loader"
        y: 36
        anchors.horizontalCenter: parent.horizontalCenter
        size: 96
    }
    Label {
        id: label

        name: "title_text"
        y: 148
        width: parent.width - 2 * Theme.smallGap
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
    }
    Badge { name: "new_read"; x: parent.width - 48; y: 28; visible: false; Accessible.name: "有新内容" }
}
