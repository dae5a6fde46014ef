// A light on a card, in the glow that it gives.
import QtQuick
import Kit

GroundBox {
    id: root

    property alias icon: bulb.icon
    property alias caption: words.text
    property color tint: Theme.light
    property bool on: true
    // Each from -1 to 1: dimmer to brighter, and cool white to warm.
    property real brightness: 0
    property real saturation: 1
    readonly property color _color: Qt.tint(Theme.cool, Qt.alpha(tint, Math.min(1, 1 + saturation)))
    property real _glow: on ? 1 + brightness : 0

    width: parent?.width ?? Theme.contentWidth
    height: 640
    radius: Theme.radius
    color: Theme.card

    Behavior on _glow {
        NumberAnimation { duration: Theme.quick }
    }

    // Rings drawn as a Rectangle of that radius would be, from covers that every ground of their size
    // shares: the glow grows as it fades in, and a Rectangle drew its circle again at every step.
    Repeater {
        model: [0.22, 0.44]

        Ground {
            required property real modelData

            anchors.centerIn: bulb
            width: bulb.size * (1 + modelData * Math.min(root._glow, 1.2))
            height: width
            radius: width / 2
            color: Qt.alpha(root._color, 0.08 * root._glow)
        }
    }

    IconDisc {
        id: bulb

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.margin
        size: Math.min(320, (root.height - 112) / 1.5)
        glyphSize: size * 0.6
        icon: "lightbulb"
        tint: Qt.lighter(root._color, 1.1 - root.brightness * 0.2)
        solid: root.on
        muted: !root.on
    }

    Note {
        id: words

        y: root.height - height - Theme.margin
        width: root.width
        centered: true
        text: root.on ? "已开灯" : "已关灯"
    }
}
