// One key of the infrared test remote: a key of words, or a colour's swatch and name. The first row heads
// the columns, and the fourth column shows nothing.
import QtQuick
import Kit

Widget {
    id: root

    property bool colored: false
    property string colorName: ""
    property bool heading: false

    Accessible.role: Accessible.Button
    Accessible.name: (label.text + " " + colorName).trim() || "红外按键"
    width: (Theme.contentWidth - 2 * 12) / 3
    height: Theme.touch

    // The code colours it, and hides it in the fourth column: the swatch takes its colour.
    Group {
        id: bg

        property color color: Theme.card

        name: "bg"
        anchors.fill: parent

        Surface {
            visible: !root.heading
            radius: Theme.smallRadius
            pressed: root.pressed
        }
    }

    Row {
        anchors.centerIn: parent
        visible: bg.visible

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.colored
            width: 36
            height: 36
            radius: 18
            color: bg.color
        }
        Label {
            id: label

            name: "title"
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: root.colored && text !== "" ? 12 : 0
            color: root.heading ? Theme.secondary : Theme.text
            font.bold: true
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.colored
            leftPadding: 12
            text: root.colorName
            color: label.text !== "" ? Theme.secondary : Theme.text
            font.pixelSize: Theme.noteSize
        }
    }
}
