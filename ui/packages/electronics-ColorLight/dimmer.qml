// Our own dimmable light: a slider, three fixed levels and breathing.
import QtQuick
import Kit

PanelPage {
    id: page

    title: "调光灯"

    Controller { id: c1; name: "c1"; pages: ["off", "on"] }

    Lamp {
        name: "lamp"
        // What the sliders and keys leave, so that a tall stage has no hole beneath them.
        height: Math.max(440, Math.min(800, page.room - 600))
        on: c1.page === "on"

        Gauge { name: "brightness1"; x: Theme.margin; icon: "brightness_6"; tint: parent.on ? Theme.light : Theme.off }
    }

    Stack {
        SliderCard { sliderName: "brightness"; icon: "brightness_6"; title: "亮度"; tint: Theme.light }
        KeyGrid {
            columns: 4

            StateKey { name: "weakLightingCom"; icon: "brightness_low"; title: "弱光"; tint: Theme.light }
            StateKey { name: "mediumLightingCom"; icon: "brightness_medium"; title: "柔光"; tint: Theme.light }
            StateKey { name: "strongLightingCom"; icon: "brightness_high"; title: "强光"; tint: Theme.light }
            StateKey { name: "breathLightingCom"; icon: "waves"; title: "呼吸"; tint: Theme.light }
        }
    }

    PowerKey {
        name: "switchCom"
        tint: Theme.light
        on: power.page === "on"

        Controller { id: power; name: "c1"; pages: ["off", "on"] }
    }
}
