// The first row of a parent device's list: the device itself, with its floor and room.
import QtQuick
import Kit

ListRow {
    disc: true
    iconName: "n15"
    titleName: "deviceName"
    subtitle: floor.text && room.text ? `${floor.text} · ${room.text}` : floor.text + room.text
    valueName: "title"

    Label { id: floor; name: "layName"; visible: false }
    Label { id: room; name: "roomName"; visible: false }
}
