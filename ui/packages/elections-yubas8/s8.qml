// The S8 bath heater: the temperature that it reports, its functions, bathing and washing in two steps
// each, a timer in quarter hours and the power-off key.
import QtQuick
import Kit

PanelPage {
    id: root

    title: "浴霸S8"

    // Once, when every key is made: a binding to the grid's children would tell the picture anew of each key
    // as it is added.
    Component.onCompleted: hero.keys = Array.from(grid.children)

    RowCard {
        HeaterHero {
            id: hero

            height: Math.max(272, root.room - grid.height - Theme.gap)
            valueName: "temperature"
            unit: "°"
        }
    }

    KeyGrid {
        id: grid

        columns: 4

        HeaterKey { name: "light" }
        HeaterKey { name: "dryhouse" }
        HeaterKey { name: "breath" }
        HeaterKey { name: "swingwind" }
        HeaterKey {
            name: "bathe"
            pages: ["off", "one", "two"]
            title: ["沐浴", "沐浴一档", "沐浴二档"][index]
        }
        HeaterKey {
            name: "washup"
            pages: ["off", "one", "two"]
            title: ["洗浴", "洗浴一档", "洗浴二档"][index]
        }
        HeaterKey { name: "timing" }
        HeaterKey { name: "status" }
    }
}
