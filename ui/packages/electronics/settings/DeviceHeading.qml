// The card atop a device's settings: its picture, its name, and its floor with its room label.
import QtQuick
import Kit

Card {
    Row {
        spacing: Theme.gap

        IconDisc { name: "iconLoader"; size: Theme.bigKeySize * 0.6 }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            width: Theme.contentWidth - 2 * Theme.margin - Theme.bigKeySize * 0.6 - Theme.gap

            Title { name: "deviceName"; width: parent.width; elide: Text.ElideRight }
            Row {
                spacing: 8
                Caption { name: "layName" }
                Caption { text: "·"; visible: room.visible }
                Caption { id: room; name: "roomName"; visible: text !== "" && text !== "无" }
            }
        }
    }
}
