// One thing to pick; the arrow says that a further list follows.
import QtQuick
import Kit

ListRow {
    accessory: ""

    IconDisc { name: "rightArrow"; icon: "chevron_right"; size: Theme.iconSize; bare: true }
}
