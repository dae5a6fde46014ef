// A ring around an icon and a percentage, driven as a progress bar is.
import QtQuick
import Kit

Progress {
    id: root

    property string icon
    property alias tint: ring.tint
    property alias size: ring.size
    property alias text: label.text

    Accessible.role: Accessible.ProgressBar
    Accessible.name: text || `${Math.round(fraction * 100)}%`
    width: size
    height: size

    Ring {
        id: ring

        fill: root.fraction
    }

    Icon {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.text ? -root.size * 0.125 : 0
        icon: root.icon
        size: root.size * (root.text ? 0.26 : 0.36)
        color: root.tint
    }

    Label {
        id: label

        name: "title"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.icon ? root.size * 0.125 : 0
        text: `${Math.round(root.fraction * 100)}%`
        font.pixelSize: root.size * 0.14
    }
}
