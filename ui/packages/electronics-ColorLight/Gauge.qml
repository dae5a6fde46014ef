// Mirrors a slider beside the lamp: where the light stands, while the finger may be elsewhere.
import QtQuick
import Kit

Slider {
    id: root

    // A property of its own, not an alias into the Icon: a compiled alias keeps the place of the property that
    // it stands for in the kit's type, which a later kit may have moved.
    property string icon
    property color tint: Theme.light

    anchors.verticalCenter: parent.verticalCenter
    width: 40
    height: 240
    touchable: false

    Rectangle {
        x: (root.width - width) / 2
        width: 8
        height: glyph.y - Theme.smallGap
        radius: 4
        color: Theme.track

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.height * root.fraction
            radius: parent.radius
            color: root.tint
        }
    }

    Icon { id: glyph; y: root.height - height; icon: root.icon; size: root.width; color: Theme.off }
}
