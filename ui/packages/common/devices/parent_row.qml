// The first row of a parent device's list: the device itself, with its floor and room.
import QtQuick
import Kit

ListRow {
    disc: true
    iconName: "n15"
    // The code fills the hidden labels; the row shows and speaks them.
    titleName: ""
    title: device.text
    subtitle: floor.text && room.text ? `${floor.text} · ${room.text}` : floor.text + room.text
    valueName: "title"

    Label { id: device; name: "deviceName"; visible: false }
    Label { id: floor; name: "layName"; visible: false }
    Label { id: room; name: "roomName"; visible: false }
}
