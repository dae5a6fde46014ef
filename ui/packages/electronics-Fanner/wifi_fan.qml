// A Wi-Fi fan with a lamp: its speed, a slider each for the speed and the brightness, its keys, and the
// direction of its swing.
import QtQuick
import Kit

PanelPage {
    id: page

    readonly property bool fanOn: fan.on
    readonly property bool lampOn: lamp.on

    title: "智能月光扇"
    // Two sliders and eleven keys: on the shortest stage the page shrinks a little further than most.
    minScale: 0.8
    actions: BarButton { name: "voiceButton"; icon: "mic_none" }

    Stack {
        name: "fengshan"
        spacing: Theme.gap

        // The sliders, keys and swing row below take 940 with their gaps.
        Hero {
            height: Math.max(200, Math.min(380, page.room - 940))
            icon: "wind_power"
            tint: Theme.air
            on: page.fanOn
            valueName: "airText"
            value: "0"
            unit: "档"
            captionName: "timingime"
            caption: page.fanOn ? "风速" : "风扇已关闭"
        }

        SliderCard {
            icon: "air"
            title: "风速"
            value: page.fanOn ? "1 – 25 档" : "开启风扇后可调"
            sliderName: "airVolumeSlider"
            tint: Theme.air
            slider.enabled: page.fanOn
        }
        SliderCard {
            icon: "light_mode"
            title: "亮度"
            valueName: "lightText"
            sliderName: "lightVolumeSlider"
            tint: Theme.light
            slider.enabled: page.lampOn
        }

        KeyGrid {
            columns: 4
            compact: page.room < 1300

            StateKey { name: "switch"; icon: "power_settings_new"; title: "电源"; tint: Theme.air }
            StateKey { id: fan; name: "fanSwitch"; icon: "cyclone"; title: "风扇"; tint: Theme.air }
            StateKey { id: lamp; name: "lightSwitch"; icon: "lightbulb"; title: "灯光"; tint: Theme.light }
            StateKey {
                name: "discoloration"
                icon: "palette"
                title: ["暖光", "白光", "中性光", "夜灯"][index] ?? "变色"
                tint: Theme.light
                pages: ["warm", "white", "neutral", "night"]
                on: page.lampOn
            }
            StateKey { name: "swingWind"; icon: "swap_vert"; title: "上下摆风"; tint: Theme.cool }
            StateKey { name: "blow"; icon: "air"; title: "自然风"; tint: Theme.air }
            StateKey { name: "top"; icon: "vertical_align_top"; title: "顶灯"; tint: Theme.light }
            StateKey { name: "timing"; icon: "timer"; title: "定时"; tint: Theme.accent }
        }

        RowCard {
            FormRow {
                icon: "swap_horiz"
                tint: Theme.cool
                title: "左右摆风"

                // One direction swings at a time; the lit one stops it.
                Repeater {
                    model: ["向左", "全角度", "向右"]

                    Chip {
                        required property string modelData
                        required property int index

                        name: `swingHorizontal${index}`
                        title: modelData
                        tint: Theme.cool
                        on: direction.page === "on"

                        Controller { id: direction; name: "c1"; pages: ["off", "on"] }
                    }
                }
            }
        }
    }
}
