// The corvane 080 bath heater: its heat and light wave in three steps, nine functions, the target
// temperature from 25 to 60 degrees, a timer and the power-off key.
import QtQuick
import Kit

PanelPage {
    id: root

    title: "澜川浴霸"

    // Once, when every key is made: a binding to the grid's children would tell the picture anew of each key
    // as it is added.
    Component.onCompleted: hero.keys = Array.from(grid.children)

    Block {
        name: "corvane080"

        RowCard {
            HeaterHero {
                id: hero

                height: Math.max(200, root.room - grid.height - targetRow.height - Theme.gap)
            }

            TargetRow {
                id: targetRow

                subtitle: "25° 至 60°"
                unit: value !== "" ? "°" : ""
            }
        }

        KeyGrid {
            id: grid

            columns: 4
            compact: true

            HeaterKey {
                name: "heat"
                pages: ["off", "weak", "strong"]
                buttons: ["n0", "n1", "n2"]
                title: ["取暖", "弱暖", "强暖"][index]
            }
            HeaterKey {
                name: "lightWave"
                pages: ["off", "weak", "strong"]
                buttons: ["n0", "n1", "n2"]
                title: ["光波", "光波弱", "光波强"][index]
            }
            HeaterKey { name: "swingWind"; role: "swingwind"; buttons: ["n0", "n1"] }
            HeaterKey { name: "breath"; buttons: ["n0", "n1"] }
            HeaterKey { name: "music"; buttons: ["n0", "n1"] }
            HeaterKey { name: "comfort"; buttons: ["n0", "n1"] }
            HeaterKey { name: "baby"; buttons: ["n0", "n1"] }
            HeaterKey { name: "purge"; buttons: ["n0", "n1"] }
            HeaterKey { name: "dryHouse"; role: "dryhouse"; buttons: ["n0", "n1"] }
            HeaterKey { name: "mainLamp"; role: "light"; title: "主灯"; buttons: ["n0", "n1"] }
            HeaterKey { name: "frontLamp"; role: "light2"; title: "前灯"; buttons: ["n0", "n1"] }
            HeaterKey { name: "atmosphereLamp"; role: "light3"; buttons: ["n0", "n1"] }
            HeaterKey { name: "timing"; tinted: true }
            HeaterKey { name: "switch"; role: "close"; title: "关机" }
        }
    }
}
