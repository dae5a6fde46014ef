// The daylight behind a window, filling its parent.
import QtQuick
import Kit

Rectangle {
    anchors.fill: parent
    radius: Theme.smallGap
    color: Theme.wash(Theme.cool)

    Icon {
        anchors.centerIn: parent
        icon: "wb_sunny"
        size: 128
        color: Theme.light
    }
}
