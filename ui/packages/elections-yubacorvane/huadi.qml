// The huadi bath heater: what it is doing, six keys, of which 换气 shows when it runs on a timer, and the
// key that switches it off.
import QtQuick
import Kit

PanelPage {
    id: root

    title: "华帝浴霸"

    // Once, when every key is made: a binding to the grid's children would tell the picture anew of each key
    // as it is added.
    Component.onCompleted: hero.keys = Array.from(grid.children)

    Block {
        name: "content"

        RowCard {
            HeaterHero {
                id: hero

                height: Math.max(272, root.room - grid.height - power.height - 2 * Theme.gap)
            }
        }

        KeyGrid {
            id: grid

            HeaterKey { name: "heat2" }
            HeaterKey { name: "heat1" }
            HeaterKey { name: "blow" }
            HeaterKey { name: "dryhouse" }
            HeaterKey { name: "light" }
            HeaterKey {
                name: "breath"
                pages: ["off", "on", "timed"]
                title: index === 2 ? "定时换气" : label
            }
        }

        PowerKey {
            id: power

            name: "close"
            title: "关机"
            tint: Theme.fault
        }
    }
}
