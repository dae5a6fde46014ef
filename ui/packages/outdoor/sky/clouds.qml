// Clouds that drift to and fro on both sides of the house.
import QtQuick
import Kit

Widget {
    id: root

    property real drift: 0

    component Drift: NumberAnimation {
        property: "drift"
        easing.type: Easing.InOutSine
    }

    Icon { x: 596 - root.drift; y: 8; icon: "cloud"; size: 120; color: Theme.trackStrong }
    Icon { x: 36 + root.drift; y: 56; icon: "cloud"; size: 84; color: Theme.track }

    Motion {
        id: motion

        name: "t0"

        Drift { target: root; to: 28; duration: 2000 / motion.timeScale }
        Drift { target: root; to: 0; duration: 2000 / motion.timeScale }
    }
}
