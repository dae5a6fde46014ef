// A room in the strip above a device list, or the outdoors at its end.
import QtQuick
import Kit

Button {
    id: root

    readonly property color ink: selected ? Theme.inverse : Theme.text
    readonly property color softInk: selected ? Theme.inverse : Theme.secondary
    readonly property int figureSize: 52

    component TemperatureRing: Ring {
        x: 148
        y: 78
        size: 36
        thickness: 6
        trackColor: Qt.alpha(tint, 0.25)
    }

    Accessible.name: title.text
    width: 208
    height: Theme.tileHeight

    Controller { id: c1; name: "c1"; pages: ["ok", "unbind", "offline", "out"] }

    Surface {
        base: root.selected ? Theme.accent : Theme.card
        pressed: root.pressed
    }

    // The room's name comes first: the floor shows whole beside it, or not at all.
    Label {
        id: title

        name: "text_name"
        x: Theme.gap
        y: 18
        width: (floor.visible ? floor.x - 8 : root.width - 18) - x
        color: root.ink
        font.bold: true
    }

    Caption {
        id: floor

        name: "text_floor"
        x: root.width - width - 18
        y: 26
        visible: text !== "" && title.x + title.implicitWidth + 8 + implicitWidth <= root.width - 18
        color: root.softInk
        font.pixelSize: 22
    }

    Item {
        visible: c1.page === "ok"

        Row {
            x: Theme.gap
            y: 56

            Label { name: "text_temperature"; color: root.ink; font.pixelSize: root.figureSize }
            Label { text: "°"; color: root.ink; font.pixelSize: root.figureSize }
        }

        TemperatureRing { name: "circle_blue"; tint: root.selected ? Theme.inverse : Theme.cool }
        TemperatureRing { name: "circlr_red"; tint: root.selected ? Theme.inverse : Theme.heat }
        Caption { name: "text_running"; x: Theme.gap; y: 132; width: root.width - 2 * x; color: root.softInk }
    }

    Item {
        visible: c1.page === "out"

        Row {
            x: Theme.gap
            y: 56

            Label {
                id: outside

                name: "text_out_temperature"
                width: Math.min(implicitWidth, 104)
                height: 76
                font.pixelSize: text.length > 3 ? Theme.titleSize : root.figureSize
            }

            Label { text: "°"; visible: /\d$/.test(outside.text); font.pixelSize: outside.font.pixelSize }
        }

        Widget {
            name: "com_weather"
            x: 144
            y: 74
            width: 44
            height: 44

            Controller { id: weather; name: "c1"; pages: ["wb_sunny/light", "cloud/off", "water_drop/cool", "ac_unit/cool"] }
            Icon { icon: weather.page; size: 44 }
        }
    }

    Icon {
        x: Theme.gap
        y: 72
        visible: c1.page === "unbind" || c1.page === "offline"
        icon: c1.page === "unbind" ? "link_off" : "wifi_off"
        color: root.selected ? Theme.inverse : c1.page === "unbind" ? Theme.off : Theme.fault
    }

    Caption {
        x: Theme.gap
        y: 132
        text: ["", "未绑定主控", "不在线", "切换住宅"][c1.index]
        color: root.softInk
    }
}
