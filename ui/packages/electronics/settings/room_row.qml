// A room that the device can be moved into, marked while it is chosen.
import QtQuick
import Kit

ListRow {
    id: row

    icon: "meeting_room"
    accessory: ""

    Radio { name: "n7"; checkable: false; Accessible.name: row.title }
}
