// A drying rack as a picture: its rail at the ceiling, and the bar with the clothes on its cords, lowered
// from 0, at the top, to 1, at the foot. While it moves, an arrow shows which way; a lit light glows.
import QtQuick
import Kit

Item {
    id: root

    property real lowered: 0.35
    // -1 up, 1 down, 0 still.
    property int moving: 0
    property bool lit: false
    property color tint: Theme.air

    Behavior on lowered { NumberAnimation { duration: 6 * Theme.quick; easing.type: Easing.InOutQuad } }

    // The clothes shrink on a short picture, so that the bar still has room to travel.
    readonly property real _clothes: Math.max(48, Math.min(104, (height - 44) * 0.4))

    width: 440
    height: 300

    GroundBox {
        id: rail

        x: 20
        width: parent.width - 2 * x
        height: 20
        radius: height / 2
        color: Theme.trackStrong
    }

    Repeater {
        model: 2

        Rectangle {
            required property int index

            x: index === 0 ? 90 : root.width - 94
            y: rail.height
            width: 4
            height: bar.y - y
            color: Theme.trackStrong
        }
    }

    Item {
        id: bar

        x: 40
        y: rail.height + 24 + root.lowered * (root.height - rail.height - 24 - height)
        width: root.width - 2 * x
        height: root._clothes + 46

        GroundBox {
            width: parent.width
            height: 16
            radius: height / 2
            color: root.tint
        }

        GroundBox {
            visible: root.lit
            x: (parent.width - width) / 2
            y: -14
            width: 120
            height: 12
            radius: height / 2
            color: Theme.light
        }

        Row {
            x: (parent.width - width) / 2
            y: 10
            spacing: 12

            Repeater {
                model: 3

                Icon {
                    icon: "checkroom"
                    size: root._clothes
                    color: Qt.lighter(root.tint, 1.25)
                }
            }
        }
    }

    IconDisc {
        visible: root.moving !== 0
        x: root.width - size
        y: root.height - size
        size: 72
        solid: true
        tint: root.tint
        icon: root.moving < 0 ? "arrow_upward" : "arrow_downward"
    }
}
