// A room in the picker's list: its icon and name, and a key that renames it.
import QtQuick
import Kit

JoinedRow {
    lineInset: 132

    RowFace {
        width: parent.width + Theme.smallGap
        height: parent.height
        disc: true
        iconName: "loader_icon"
        titleName: "text_room_name"

        IconButton { name: "n70"; icon: "edit"; glyphSize: Theme.smallIconSize; tint: Theme.off }
    }
}
