// A room's temperature and humidity, at the head of a list of what can trigger an automation.
import QtQuick
import Kit

Widget {
    id: root

    component Measure: Row {
        property alias icon: glyph.icon
        property alias valueName: value.name
        property alias unit: suffix.text

        spacing: 8

        IconDisc { id: glyph; size: 72 }
        Label { id: value; height: 72; leftPadding: 8; font.pixelSize: Theme.headlineSize }
        Caption { id: suffix; height: 72 }
    }

    width: Theme.contentWidth
    height: Theme.tallRowHeight

    Surface {}

    Group {
        name: "linetop"
        x: root.width / 2
        y: Theme.margin
        width: Theme.line
        height: root.height - 2 * y

        Rectangle { anchors.fill: parent; color: Theme.track }
    }

    Measure { x: Theme.radius; y: 26; icon: "icon:thermostat/heat"; valueName: "text_temperature"; unit: "℃" }
    Measure { x: root.width / 2 + Theme.radius; y: 26; icon: "icon:water_drop/cool"; valueName: "text_humidity"; unit: "%" }
}
