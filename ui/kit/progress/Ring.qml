// An arc on its track. The code sets its `fill`, from 0 to 1.
import QtQuick
import Kit

Arc {
    id: root

    property int size: 472
    property color tint: Theme.accent
    property color trackColor: Theme.track

    width: size
    height: size
    thickness: Math.max(8, Math.round(size / 15))
    color: tint
    fill: 0

    Arc {
        anchors.fill: parent
        z: -1
        startAngle: root.startAngle
        sweep: root.sweep
        thickness: root.thickness
        color: root.trackColor
    }
}
