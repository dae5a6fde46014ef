// A small picture of a wall switch panel with its number of keys, for the pages that add one. With no
// number it shows a plain plate.
import QtQuick
import Kit

Rectangle {
    id: root

    property int keys: 0

    width: 200
    height: 200
    radius: 28
    color: Theme.card
    border.width: Theme.line
    border.color: Theme.trackStrong

    Row {
        x: 20
        y: 20
        spacing: 8
        visible: root.keys > 0

        Repeater {
            model: root.keys

            Rectangle {
                width: (160 - (root.keys - 1) * 8) / root.keys
                height: 160
                radius: 12
                color: Theme.page
                border.width: Theme.line
                border.color: Theme.track

                Rectangle { x: (parent.width - 28) / 2; y: 16; width: 28; height: 6; radius: 3; color: Theme.light }
            }
        }
    }

    Icon { anchors.centerIn: parent; visible: root.keys === 0; icon: "toggle_on"; size: 96; color: Theme.light }
}
