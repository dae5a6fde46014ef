// A fireplace, which is either burning or out.
import QtQuick
import Kit

PanelPage {
    title: "壁炉"

    Hero { height: 680; icon: "fireplace"; tint: Theme.heat; on: power.selected; caption: on ? "燃烧中" : "已熄灭" }
    PowerKey { id: power; name: "n6"; tint: Theme.heat }
}
