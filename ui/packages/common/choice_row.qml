// One thing to pick; the arrow says that a further list follows. With an icon, it stands in a disc.
import QtQuick
import Kit

ListRow {
    accessory: ""
    disc: icon !== ""

    IconDisc { name: "rightArrow"; icon: "chevron_right"; size: Theme.iconSize; bare: true }
}
