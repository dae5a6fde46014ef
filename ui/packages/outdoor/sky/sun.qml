// A sun that turns slowly in the corner of the sky.
import QtQuick
import Kit

Widget {
    Icon { id: sun; x: 586; y: 8; icon: "wb_sunny"; size: 120; color: Qt.alpha(Theme.light, 0.45) }

    Motion {
        name: "t0"

        NumberAnimation { target: sun; property: "rotation"; from: 0; to: 360; duration: 40000 }
    }
}
