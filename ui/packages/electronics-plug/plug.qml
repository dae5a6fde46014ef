// A plug: whether it gives power, and the key that switches it.
import QtQuick
import Kit

PanelPage {
    id: root

    title: "插座"

    Hero {
        height: Math.max(560, Math.min(1000, root.room - 300))
        icon: "power"
        tint: Theme.good
        on: power.selected
        caption: on ? "通电中" : "已断电"
    }
    PowerKey { id: power; name: "switchButton"; tint: Theme.good; title: selected ? "断电" : "通电" }
}
