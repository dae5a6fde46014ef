// The older air-conditioner board: the temperature in a ring that takes the colour of the mode, the mode
// and wind beneath it, then the keys.
import QtQuick
import Kit

PanelPage {
    id: page

    readonly property bool on: power.page === "on"
    readonly property color tint: [Theme.accent, Theme.cool, Theme.heat, Theme.air][ratio.index]

    title: "空调"

    Controller { id: c1; name: "c1"; pages: ["main", "extra"] }
    Controller { id: power; name: "power"; pages: ["off", "on"] }
    // The ring's four pictures.
    Controller { id: ratio; name: "ratio"; pages: ["quality", "low", "high", "pm25"] }

    Motion {
        name: "enter"

        NumberAnimation { target: dial; property: "opacity"; from: 0.6; to: 1; duration: 400 }
    }
    Motion {
        name: "open"

        NumberAnimation { target: dial; property: "scale"; from: 0.9; to: 1; duration: 300; easing.type: Easing.OutBack }
        Cue { name: "playNumber" }
    }
    Motion {
        name: "close"

        NumberAnimation { target: dial; property: "scale"; to: 0.94; duration: Theme.quick }
        NumberAnimation { target: dial; property: "scale"; to: 1; duration: Theme.quick }
    }

    Dial {
        id: dial

        visible: c1.page === "main"
        size: Math.max(300, Math.min(560, page.room - 620))
        on: page.on
        tint: page.tint
        valueName: "temperatureText"
        value: "--"
        unit: "°"
        ringName: "circleLoader"
        fill: 0
        caption: page.on ? "" : "已关机"
    }
    Row {
        visible: c1.page === "main" && page.on
        spacing: Theme.smallGap

        Label { name: "modeText"; color: Theme.secondary }
        Label { text: "·"; color: Theme.secondary }
        Label { name: "windText"; color: Theme.secondary }
    }
    Stepper {
        visible: c1.page === "main"
        minusName: "minusButton"
        plusName: "plusButton"
        enabled: page.on
        tint: page.on ? page.tint : Theme.off
    }
    Cells {
        visible: c1.page === "main"

        Key { name: "modeButton"; icon: "tune"; title: "模式"; tint: page.tint; tinted: page.on; enabled: page.on }
        Key { name: "windButton"; icon: "air"; title: "风速"; tint: Theme.air; tinted: page.on; enabled: page.on }
        Key { name: "n128"; icon: "more_horiz"; title: "更多" }
    }
    // One power key: it switches on while the board is off, and off while it is on.
    PowerKey { name: "closeButton"; visible: c1.page === "main" && page.on; on: true; tint: page.tint; Accessible.name: "关机" }
    PowerKey { name: "openButton"; visible: c1.page === "main" && !page.on; tint: Theme.off; Accessible.name: "开机" }
    KeySheet { name: "n129"; visible: c1.page === "extra"; height: page.room; heading: "更多按键"; emptyText: "这台空调还没有学习过其他按键" }
}
