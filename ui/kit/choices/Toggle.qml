// An on/off switch. A tap turns it, unless `checkable` is false and the code does.
import QtQuick
import Kit

Button {
    id: root

    property color tint: Theme.accent
    property bool on: selected

    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checked: on
    width: 100
    height: 56
    checkable: true
    touchMargin: Theme.smallGap
    opacity: dimmed ? Theme.disabledOpacity : 1

    Surface {
        base: root.on ? root.tint : Theme.trackStrong
        pressed: root.pressed
        radius: height / 2
    }

    // The knob: a ground, drawn as a rounded Rectangle is from corners that every knob shares.
    Ground {
        x: root.on ? root.width - width - y : y
        y: 4
        width: height
        height: root.height - 2 * y
        radius: height / 2
        color: Theme.card

        Behavior on x {
            NumberAnimation {
                duration: Theme.quick
                easing.type: Easing.OutCubic
            }
        }
    }
}
