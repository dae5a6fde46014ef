// A heated towel rack: what it is doing, its target temperature, heating or drying, and its switches.
import QtQuick
import Kit

PanelPage {
    id: page

    readonly property bool on: power.on
    readonly property bool drying: dry.on

    title: "电热毛巾架"

    Block {
        name: "towelRack"

        RowCard {
            Hero {
                height: Math.max(280, page.room - grid.height - targetRow.height - Theme.gap)
                icon: page.on && !page.drying ? "local_fire_department" : "dry_cleaning"
                tint: Theme.heat
                on: page.on
                caption: !page.on ? "已关闭" : page.drying ? "烘干中" : "加热中"
            }

            TargetRow { id: targetRow; subtitle: "毛巾架会保持在这个温度" }
        }

        KeyGrid {
            id: grid

            StateKey { id: power; name: "powerSwitch"; icon: "power_settings_new"; title: "电源"; tint: Theme.heat; buttons: ["n0", "n1"] }
            StateKey { name: "heating"; icon: "local_fire_department"; title: "加热模式"; tint: Theme.heat; buttons: ["n0", "n1"] }
            StateKey { id: dry; name: "dry"; icon: "dry_cleaning"; title: "烘干模式"; tint: Theme.heat; buttons: ["n0", "n1"] }
            StateKey { name: "airDrying"; icon: "air"; title: "风干"; tint: Theme.air; buttons: ["n0", "n1"] }
            StateKey { name: "disinfection"; icon: "sanitizer"; title: "消毒"; tint: Theme.good; buttons: ["n0", "n1"] }
            StateKey { name: "childLock"; icon: "lock"; title: "童锁"; tint: Theme.accent; buttons: ["n0", "n1"] }
        }
    }
}
