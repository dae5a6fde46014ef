// A bathroom cooling fan: what it is doing, its functions, and a timer of up to an hour and a half.
import QtQuick
import Kit

PanelPage {
    id: page

    // The model with a second, stronger blow, and the one that tells how long its timer still runs.
    property bool secondBlow: false
    property bool timerShown: false
    readonly property var _functions: [blow, blow2, swing, lamp]
    readonly property var _running: _functions.filter(key => key.visible && key.on)

    title: "凉霸"

    Block {
        name: "liangba"

        Hero {
            height: Math.max(300, Math.min(640, page.room - grid.height - Theme.gap))
            icon: "cyclone"
            tint: Theme.cool
            on: power.on
            caption: !power.on ? "已关闭" : page._running.length ? page._running.map(key => key.title).join(" · ") : "待机中"

            Label {
                name: "timingText"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                visible: false
                color: Theme.cool
            }
        }

        KeyGrid {
            id: grid

            StateKey { id: power; name: "switch"; icon: "power_settings_new"; title: "电源"; tint: Theme.cool; buttons: ["n0", "n1"] }
            StateKey { id: blow; name: "blow"; icon: "air"; title: "吹风"; tint: Theme.air; buttons: ["n0", "n1"] }
            StateKey { id: blow2; name: "blow2"; icon: "wind_power"; title: "强风"; tint: Theme.air; buttons: ["n0", "n1"]; visible: page.secondBlow }
            StateKey { id: swing; name: "swingwind"; icon: "swap_vert"; title: "摆风"; tint: Theme.cool; buttons: ["n0", "n1"] }
            StateKey { id: lamp; name: "light"; icon: "lightbulb"; title: "照明"; tint: Theme.light; buttons: ["n0", "n1"] }
            // Only the model that tells its timer lights this key.
            StateKey { name: "timing"; icon: "timer"; title: "定时"; tint: Theme.accent; tinted: !page.timerShown }
        }
    }
}
