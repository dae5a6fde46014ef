// A glyph over a word in the TabBar; with `raised`, the bar's one solid disc.
import QtQuick
import Kit

Button {
    id: root

    property bool on: selected
    property bool raised: false

    Accessible.role: Accessible.PageTab
    Accessible.name: title || Theme.glyphName(icon)
    Accessible.checked: on
    width: Theme.stageWidth / 5
    height: Theme.tabBarHeight
    opacity: pressed ? 0.6 : 1

    Rectangle {
        anchors.centerIn: parent
        width: 96
        height: 96
        radius: 48
        color: Theme.accent
        visible: root.raised
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.raised ? (root.height - height) / 2 : 18
        icon: root.icon
        color: root.raised ? Theme.inverse : root.on ? Theme.accent : Theme.off
    }

    Caption {
        name: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 72
        text: root.title
        color: root.on ? Theme.accent : Theme.secondary
        visible: !root.raised
    }
}
