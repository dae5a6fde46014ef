// A stored automation.
import QtQuick
import Kit

ListRow {
    disc: true
    icon: "icon:schedule/accent"
    accessory: ""

    IconButton { name: "deleteButton"; icon: "delete_outline"; glyphSize: 40; size: 72; tint: Theme.off }
}
