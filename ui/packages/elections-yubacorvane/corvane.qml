// The corvane bath heater: what it is doing, and its nine keys. A tap anywhere on a key is the key's, and
// holding 换气 for three seconds starts timed ventilation.
import QtQuick
import Kit

PanelPage {
    id: root

    title: "澜川浴霸"

    // Once, when every key is made: a binding to the grid's children would tell the picture anew of each key
    // as it is added.
    Component.onCompleted: hero.keys = Array.from(grid.children)

    Block {
        name: "content"

        RowCard {
            HeaterHero {
                id: hero

                height: Math.max(272, root.room - grid.height - hint.height - 2 * Theme.gap)
            }
        }

        KeyGrid {
            id: grid

            HeaterKey { name: "heat2" }
            HeaterKey { name: "heat1" }
            HeaterKey { name: "swingwind" }
            HeaterKey {
                name: "breath"
                pages: ["off", "on", "timed"]
                title: index === 2 ? "定时换气" : label
            }
            HeaterKey { name: "dryhouse" }
            HeaterKey { name: "purge" }
            HeaterKey { name: "light" }
            HeaterKey { name: "light2"; title: "辅灯" }
            HeaterKey { name: "close"; title: "关机" }
        }

        Note {
            id: hint

            text: "长按“换气”3秒，开启定时换气"
            centered: true
        }
    }
}
