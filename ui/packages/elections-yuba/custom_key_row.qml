// A key that the user has defined, as a row that runs or deletes it.
import QtQuick
import Kit

ListRow {
    icon: "touch_app"
    accessory: ""

    SecondaryButton { name: "runButton"; title: "执行"; small: true; width: 128 }
    IconButton { name: "deleteButton"; icon: "delete_outline"; tint: Theme.secondary }
}
