// The base of all that opens over a screen: a scrim, and the motions that bring `shown` from 0 to 1
// and back.
import QtQuick
import Kit

Widget {
    id: root

    property alias scrimName: scrim.name
    // The button that a tap beside the pop-up's body hits.
    property alias blankName: blank.name
    // How much of the pop-up lies below the stage. Set it to 0 for one that is part of a page.
    property real hiddenBelow: Theme.statusBar
    property real shown: 1

    width: Theme.stageWidth
    height: Theme.stageHeight + Theme.statusBar
    opaque: true

    Box {
        id: scrim

        name: "bg"
        width: root.width
        height: root.height
        color: Theme.scrim
        opacity: root.shown
    }

    Button {
        id: blank

        name: "blankButton"
        anchors.fill: parent
        sound: false
    }

    Motion {
        name: "inAnim"

        NumberAnimation {
            target: root
            property: "shown"
            from: 0
            to: 1
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    Motion {
        name: "outAnim"

        NumberAnimation {
            target: root
            property: "shown"
            to: 0
            duration: Theme.quick
            easing.type: Easing.InCubic
        }
    }
}
