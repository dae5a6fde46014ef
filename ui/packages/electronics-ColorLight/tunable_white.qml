// A light whose brightness and warmth can be set.
import QtQuick
import Kit

PanelPage {
    id: page

    Controller { id: c1; name: "c1"; pages: ["off", "on"] }

    Lamp {
        name: "lamp"
        // What the sliders and keys leave, so that a tall stage has no hole beneath them.
        height: Math.max(440, Math.min(800, page.room - 600))
        on: c1.page === "on"

        Gauge { name: "brightness1"; x: Theme.margin; icon: "brightness_6"; tint: parent.on ? Theme.light : Theme.off }
        Gauge { name: "colorTemp1"; x: parent.width - width - Theme.margin; icon: "ac_unit"; tint: parent.on ? Theme.cool : Theme.off }
    }

    Stack {
        SliderCard { sliderName: "brightness"; icon: "brightness_6"; title: "亮度"; tint: Theme.light }
        SliderCard {
            sliderName: "colorTemp"
            icon: "thermostat"
            title: "色温"
            tint: Theme.light
            value: ["暖光", "自然光", "冷光"][Math.min(2, Math.floor(slider.fraction * 3))]
            slider.gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop { position: 0; color: Qt.alpha(Theme.light, 0.6) }
                GradientStop { position: 0.5; color: Theme.page }
                GradientStop { position: 1; color: Qt.alpha(Theme.cool, 0.5) }
            }
        }
    }

    PowerKey { name: "switchButton"; tint: Theme.light; on: c1.page === "on" }
}
