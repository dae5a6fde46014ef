// One thing to pick; the arrow says that a further list follows. With an icon, it stands in a disc; in a
// grid of short values, its title stands in the middle.
import QtQuick
import Kit

ListRow {
    accessory: ""
    disc: icon !== ""
    centred: !disc && width < 240

    IconDisc { name: "rightArrow"; icon: "chevron_right"; size: Theme.iconSize; bare: true }
}
