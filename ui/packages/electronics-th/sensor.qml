// A temperature and humidity sensor: its two readings in large type, for reading only.
import QtQuick
import Kit

PanelPage {
    id: root

    title: "温湿度感应器"

    Box {
        width: parent.width
        height: Math.max(440, root.room - humidity.height - Theme.gap)
        radius: Theme.radius
        color: Theme.card

        IconDisc { x: (parent.width - size) / 2; y: 64; icon: "thermostat"; tint: Theme.heat; size: 120 }
        Figure {
            anchors.centerIn: parent
            size: Theme.heroSize
            valueName: "text_t"
            value: "--"
            unit: "℃"
            caption: "当前温度"
        }
    }
    Box {
        id: humidity

        width: parent.width
        height: 300
        radius: Theme.radius
        color: Theme.card

        IconDisc { x: 56; anchors.verticalCenter: parent.verticalCenter; icon: "water_drop"; tint: Theme.cool; size: 120 }
        Figure {
            x: 220
            anchors.verticalCenter: parent.verticalCenter
            size: 96
            valueName: "text_h"
            value: "--"
            unit: "%"
            caption: "相对湿度"
        }
    }
}
