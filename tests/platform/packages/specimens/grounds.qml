// A rounded ground as Surface draws it and as a Rectangle does, one at a time, for the test that they match.
import QtQuick
import Kit

Group {
    id: root

    property bool surface: false
    property real shift: 0
    property real shiftY: shift
    property real zoom: 1
    property real across: 200
    property real down: 100
    property real radius: Theme.radius
    property color fill: Theme.card
    // The fill as the kit's pale ground of that colour.
    property bool wash: false
    readonly property color _fill: wash ? Theme.wash(fill) : fill
    property int line: 0
    property color lineColor: Theme.track
    property bool pressed: false
    // A small square over the ground's top edge, whose colour the test changes to have a part of it redrawn.
    property color patch: "transparent"

    width: Theme.stageWidth
    height: Theme.stageHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Item {
        x: 40 + root.shift
        y: 40 + root.shiftY
        scale: root.zoom
        transformOrigin: Item.TopLeft
        width: root.across
        height: root.down

        Rectangle {
            anchors.fill: parent
            visible: !root.surface
            radius: root.radius
            color: Theme.press(root._fill, root.pressed)
            border.width: root.line
            border.color: root.lineColor
        }

        Surface {
            visible: root.surface
            base: root._fill
            pressed: root.pressed
            radius: root.radius
            line: root.line
            lineColor: root.lineColor
        }
    }

    Rectangle {
        x: 40 + root.across / 2
        y: 30
        width: 30
        height: 30
        color: root.patch
    }
}
