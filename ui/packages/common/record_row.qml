// A stored automation.
import QtQuick
import Kit

ListRow {
    disc: true
    icon: "icon:schedule/accent"
    accessory: ""

    IconButton { name: "deleteButton"; icon: "delete_outline"; glyphSize: Theme.actionIconSize; size: Theme.smallKeySize; tint: Theme.off }
}
