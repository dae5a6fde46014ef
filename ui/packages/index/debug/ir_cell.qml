// One key of the infrared test remote: its colour or its label.
import QtQuick
import Kit

Widget {
    id: root

    property bool colored: false

    Accessible.role: Accessible.Button
    Accessible.name: label.text !== "" ? label.text : "红外按键"
    width: (Theme.contentWidth - 2 * 12) / 3
    height: 72

    Box {
        name: "bg"
        anchors.fill: parent
        radius: 36
        color: Theme.card
        border.width: root.colored ? 0 : 1
        border.color: Theme.track
        opacity: root.pressed ? 0.7 : 1
    }

    Label {
        id: label

        name: "title"
        anchors.centerIn: parent
        color: root.colored ? Theme.inverse : Theme.text
        font.bold: true
    }
}
