// A device that a parent device carries, under the parent's row.
import QtQuick
import Kit

ListRow {
    disc: true
    iconName: "n16"
    // The code fills the hidden labels; the row shows and speaks them.
    titleName: ""
    title: device.text
    subtitle: room.text

    Label { id: device; name: "deviceName"; visible: false }
    Label { id: room; name: "roomNameText"; visible: false }
}
