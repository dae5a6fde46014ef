// Turns for as long as it shows.
import QtQuick
import Kit

Ring {
    id: root

    size: 64
    fill: 0.28

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: root.visible
    }
}
