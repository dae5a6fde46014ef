// The two curves over their grid, with values at the left and hours below.
pragma ComponentBehavior: Bound
import QtQuick
import Kit

Group {
    id: root

    property color warm
    property color damp

    // In front it is a bright thread in a glow; behind, a pale band.
    component Curve: Polyline {
        id: curve

        property bool highlighted: false
        property color tint

        anchors.fill: parent
        z: highlighted ? 1 : 0
        thickness: highlighted ? 21 : 10
        color: Qt.alpha(tint, highlighted ? 0.12 : 0.2)

        Polyline { anchors.fill: parent; visible: curve.highlighted; points: curve.points; thickness: 6; color: curve.tint }
    }

    Group {
        id: plot

        name: "lineContainer"
        x: 140
        y: 48
        width: root.width - x - 44
        height: root.height - y - 80

        Repeater {
            model: 6

            Divider {
                id: rule

                required property int index

                y: plot.height * (1 - index / 5)
                width: plot.width

                Row {
                    x: -width - Theme.smallGap
                    anchors.verticalCenter: parent.verticalCenter

                    Caption { name: `valueText${rule.index}` }
                    Caption { name: `unitText${rule.index}` }
                }
            }
        }

        Repeater {
            model: 5

            Caption {
                required property int index

                x: plot.width * index / 4 - width / 2
                y: plot.height + 20
                text: `${index * 6}时`
            }
        }

        Curve { name: "temperatureLine"; tint: root.warm }
        Curve { name: "humidityLine"; tint: root.damp }
    }
}
