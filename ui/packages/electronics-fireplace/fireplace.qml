// A fireplace, which is either burning or out.
import QtQuick
import Kit

PanelPage {
    id: page

    title: "壁炉"

    // The picture takes what the key leaves, so that a tall stage has no hole beneath the key.
    Hero {
        height: Math.max(560, Math.min(1100, page.room - 300))
        icon: "fireplace"
        tint: Theme.heat
        on: power.selected
        caption: on ? "燃烧中" : "已熄灭"
    }
    PowerKey { id: power; name: "n6"; tint: Theme.heat }
}
