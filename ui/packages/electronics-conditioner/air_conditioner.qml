// An air conditioner: the temperature in a dial that takes the colour of the mode.
import QtQuick
import Kit

RemotePage {
    id: page

    // Which way the power is switching.
    property bool opening: false
    readonly property bool on: power.page === "on" || power.page === "switching" && opening
    readonly property var mode: [
        {title: "模式", icon: "tune", tint: Theme.accent},
        {title: "制冷", icon: "ac_unit", tint: Theme.cool},
        {title: "制热", icon: "wb_sunny", tint: Theme.heat},
        {title: "通风", icon: "air", tint: Theme.air},
        {title: "自动", icon: "autorenew", tint: Theme.accent},
        {title: "除湿", icon: "water_drop", tint: Theme.air}
    ][c2.index]

    title: "空调"
    // The dial may shrink, unlike a key board, to leave the power key clear of the trial bar.
    minScale: 0.85

    Controller { id: c1; name: "c1"; pages: ["control", "trial"] }
    Controller { id: c2; name: "c2"; pages: ["unknown", "cool", "heat", "fan", "auto", "dry"] }
    Controller { id: power; name: "switchController"; pages: ["on", "off", "switching", "extra"] }

    Motion {
        name: "open"

        PropertyAction { target: page; property: "opening"; value: true }
        Cue { name: "playNumber" }
        NumberAnimation { target: face; property: "scale"; from: 0.9; to: 1; duration: 400; easing.type: Easing.OutBack }
    }
    Motion {
        name: "close"

        PropertyAction { target: page; property: "opening"; value: false }
        NumberAnimation { target: face; property: "scale"; to: 0.94; duration: Theme.quick }
        NumberAnimation { target: face; property: "scale"; to: 1; duration: Theme.quick }
    }

    Stack {
        visible: power.page !== "extra"
        spreadTo: page.room - Theme.smallGap
        maxSpacing: 80

        Group {
            width: parent.width
            height: dial.height

            // The dial's backdrop, which the code lifts by 70.
            Widget {
                name: "n0"
                width: Theme.contentWidth

                GroundBox {
                    id: face

                    x: (parent.width - width) / 2
                    y: 70 + (dial.size - height) / 2
                    width: dial.size * 0.76
                    height: width
                    radius: width / 2
                    color: Theme.card
                }
            }
            Dial {
                id: dial

                x: (parent.width - width) / 2
                // The keys beneath and their gaps take 516; the dial has the rest, so that even the
                // shortest stage with the trial bar shows the power key, the page shrinking it by a hair.
                size: Math.max(300, Math.min(620, (page.room - 516) / 0.89))
                on: page.on
                tint: page.mode.tint
                valueName: "temperatureText"
                value: "--"
                unit: value === "--" ? "" : "°"
                ringName: "n169"
                fill: 0
            }
            Row {
                id: state

                x: (parent.width - width) / 2
                y: dial.size * 0.63

                Label { text: !page.on ? "已关机" : c2.index > 0 ? page.mode.title + " · " : ""; color: Theme.secondary }
                Label { name: "windtext"; visible: page.on; color: Theme.secondary }
            }
            // A mode whose code set gives no temperatures has none to show.
            Caption {
                x: (parent.width - width) / 2
                y: state.y + state.height + 8
                visible: page.on && dial.blank
                text: "此模式不设温度"
                color: Theme.hint
            }
        }
        Stepper { minusName: "minusButton"; plusName: "plusButton"; enabled: page.on; tint: dial.on ? dial.tint : Theme.off }
        Cells {
            Key { name: "modeButton"; icon: page.mode.icon; title: "模式"; tint: page.mode.tint; tinted: page.on; enabled: page.on }
            Key { name: "windButton"; icon: "air"; title: "风速"; tint: Theme.air; tinted: page.on; enabled: page.on }
            Key { name: "extraButton"; icon: "more_horiz"; title: "更多" }
        }
        PowerKey { name: "switchButton"; visible: page.on; on: true; tint: page.mode.tint }
        PowerKey { name: "openButton"; visible: !page.on; tint: Theme.off }
    }
    KeySheet { visible: power.page === "extra"; height: page.room; listName: "extraList" }
}
