// A house's weather: the temperature, and beside it the sky, the day's range and the humidity.
import QtQuick
import Kit

Widget {
    id: root

    component Fact: Item {
        property alias label: label.text
        property alias valueName: value.name

        width: 280
        height: 60

        Caption { id: label; height: parent.height }
        Label { id: value; x: 80; width: parent.width - x; height: parent.height; horizontalAlignment: Text.AlignRight }
    }

    width: Theme.contentWidth
    height: 260

    Controller { id: warmth; name: "colorController"; pages: ["blue", "red"] }

    Surface {}

    Group {
        id: panel

        name: "weatherPanel"
        width: root.width
        height: root.height

        Row {
            x: (360 - width) / 2 + 12
            anchors.verticalCenter: parent.verticalCenter

            Label { id: figure; name: "temperatureText"; color: warmth.page === "red" ? Theme.heat : Theme.cool; font.pixelSize: Theme.heroSize }
            Label { text: "°"; color: figure.color; font.pixelSize: Theme.heroSize }
        }

        Column {
            x: root.width - width - 40
            anchors.verticalCenter: parent.verticalCenter

            Fact { label: "天气"; valueName: "weatherText" }
            Fact { label: "气温"; valueName: "rangeText" }
            Fact { label: "湿度"; valueName: "humidityText" }
        }
    }

    Label { name: "noWeatherText"; anchors.centerIn: parent; text: "暂无天气信息"; color: Theme.secondary }

    Motion {
        name: "t0"

        NumberAnimation { target: panel; property: "opacity"; from: 0; to: 0.5; duration: Theme.quick }
        Cue { name: "temperatureRoll" }
        NumberAnimation { target: panel; property: "opacity"; to: 1; duration: Theme.quick }
    }
}
