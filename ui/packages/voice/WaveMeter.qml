// The lines of the microphone's wave. The code draws each at `ratio` of the full height.
import QtQuick
import Kit

Widget {
    width: Theme.stageWidth
    height: 112
    touchable: false

    Polyline { name: "line2"; anchors.fill: parent; thickness: 2; opacity: 0.25; property real ratio: -0.7 }
    Polyline { name: "line1"; anchors.fill: parent; thickness: 3; opacity: 0.45; property real ratio: 0.5 }
    Polyline { name: "line0"; anchors.fill: parent; property real ratio: 1 }
}
