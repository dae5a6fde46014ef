// Drops or flakes that fall through the sky, fading in at its top and out at its foot.
import QtQuick
import Kit

Widget {
    id: root

    property string glyph: "water_drop"
    property real seconds: 2
    property real phase: 0

    Repeater {
        model: 14

        Icon {
            required property int index
            // The golden ratio scatters them evenly, with no pattern that the eye finds.
            readonly property real fallen: (root.phase + index * 0.618) % 1

            x: 24 + index * 52
            y: fallen * 460
            icon: root.glyph
            size: 22 + index % 3 * 6
            color: Theme.cool
            opacity: 0.35 * Math.sin(fallen * Math.PI)
        }
    }

    Motion {
        name: "t0"

        NumberAnimation { target: root; property: "phase"; from: 0; to: 1; duration: root.seconds * 1000 }
    }
}
