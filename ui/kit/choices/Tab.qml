// A word that is underlined while selected. Put several in Cells, or in a horizontal list.
import QtQuick
import Kit

Button {
    id: root

    property color tint: Theme.accent
    property bool on: selected
    property alias titleName: label.name

    Accessible.role: Accessible.PageTab
    Accessible.name: title
    Accessible.checked: on
    width: label.implicitWidth + 2 * Theme.gap
    height: Theme.touch
    opacity: pressed ? 0.6 : 1

    Label {
        id: label

        name: "title"
        anchors.fill: parent
        text: root.title
        color: root.on ? root.tint : Theme.secondary
        font.bold: root.on
        horizontalAlignment: Text.AlignHCenter
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 12
        width: 40
        height: 6
        radius: 3
        color: root.tint
        visible: root.on
    }
}
