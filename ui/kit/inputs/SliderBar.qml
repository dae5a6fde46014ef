// A slider, level or upright.
import QtQuick
import Kit

Slider {
    id: root

    property color tint: Theme.accent
    // What a screen reader calls it: a SliderCard's title.
    property string title
    // Colours the whole track of a level slider, in place of the filled part.
    property Gradient gradient: null
    readonly property real _thickness: gradient ? 28 : 16
    readonly property real _travel: (vertical ? height : width) - 2 * inset

    Accessible.role: Accessible.Slider
    Accessible.name: title
    width: vertical ? Theme.touch : parent?.width ?? Theme.contentWidth
    height: vertical ? 400 : Theme.touch
    inset: grip.width / 2
    opacity: dimmed ? Theme.disabledOpacity : 1

    Rectangle {
        anchors.centerIn: parent
        width: root.vertical ? root._thickness : root.width
        height: root.vertical ? root.height : root._thickness
        radius: root._thickness / 2
        color: Theme.track
        gradient: root.gradient

        // The filled part: a ground, drawn as a rounded Rectangle is from corners that every slider shares.
        Ground {
            anchors.bottom: parent.bottom
            width: root.vertical ? parent.width : grip.x + root.inset
            height: root.vertical ? parent.height - grip.y - root.inset : parent.height
            radius: parent.radius
            color: root.tint
            visible: !root.gradient
        }
    }

    Button {
        id: grip

        name: "grip"
        x: root.vertical ? (root.width - width) / 2 : root.fraction * root._travel
        y: root.vertical ? (1 - root.fraction) * root._travel : (root.height - height) / 2
        width: 56
        height: 56
        touchMargin: Theme.smallGap
        sound: false

        Surface {
            pressed: grip.pressed || root.pressed
            radius: width / 2
            line: 6
            lineColor: root.tint
        }
    }
}
