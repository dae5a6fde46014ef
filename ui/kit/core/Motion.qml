// A named animation that the code plays. Its children run one after the other.
import QtQuick

Item {
    readonly property string primitive: "transition"
    property string name
    default property alias steps: sequence.animations
    readonly property SequentialAnimation animation: SequentialAnimation {
        id: sequence
    }
    readonly property bool playing: sequence.running
    // Set by the code. Divide durations by it where the code changes the speed.
    property real timeScale: 1

    visible: false
}
