// A level bar that fills from the left.
import QtQuick
import Kit

Progress {
    id: root

    property color tint: Theme.accent

    Accessible.role: Accessible.ProgressBar
    Accessible.name: `${Math.round(fraction * 100)}%`
    width: parent?.width ?? Theme.contentWidth
    height: 16

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.track
    }

    Rectangle {
        width: Math.max(height, root.width * root.fraction)
        height: root.height
        radius: height / 2
        color: root.tint
        visible: root.fraction > 0
    }
}
