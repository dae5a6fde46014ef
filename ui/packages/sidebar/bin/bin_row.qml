// A removed room or device in the recycle bin, a device indented under its room.
import QtQuick
import Kit

JoinedRow {
    id: root

    lineInset: face.x + 132

    Controller { id: c1; name: "c1"; pages: ["main", "sub"] }

    Icon {
        x: Theme.radius
        height: root.height
        visible: c1.page === "sub"
        icon: "subdirectory_arrow_right"
        size: Theme.smallIconSize
        color: Theme.hint
    }

    RowFace {
        id: face

        x: c1.page === "sub" ? 56 : 0
        width: root.width - x + 12
        height: root.height
        disc: true
        iconName: "loader_icon"
        titleName: "text_room_name"
        subtitleName: "text_room"

        IconDisc { name: "n56"; bare: true; icon: "chevron_right"; size: Theme.iconSize }
    }
}
