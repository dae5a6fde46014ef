// A wall switch panel with its keys side by side, as most of the maker's panels are: the holder "control",
// whose controller shows one to `most` keys, and the key names beneath the plate. The names of some keys
// are crossed (key 1 of two is "group2Light2"), as the panels' firmware numbers them.
import QtQuick
import Kit

Widget {
    id: root

    property int most: 4
    property string mode: "switch"
    readonly property int keys: c1.index + 1
    readonly property real keyWidth: (plate.width - 2 * 28 - (keys - 1) * 12) / keys

    name: "control"
    width: Theme.contentWidth
    height: plate.height + names.height + Theme.gap

    Controller { id: c1; name: "c1"; pages: root.most === 4 ? ["灯-1开", "灯-2开", "灯-3开", "灯-4开"] : ["灯-1开", "灯-2开", "灯-3开"] }

    Plate {
        id: plate

        Row {
            x: 28
            y: 28
            spacing: 12

            SwitchKey { name: "group1Light1"; mode: root.mode; visible: root.keys === 1; width: root.keyWidth; height: 504 }
            SwitchKey { name: "group2Light2"; mode: root.mode; visible: root.keys === 2; width: root.keyWidth; height: 504 }
            SwitchKey { name: "group2Light1"; mode: root.mode; visible: root.keys === 2; width: root.keyWidth; height: 504 }
            SwitchKey { name: "group3Light1"; mode: root.mode; visible: root.keys === 3; width: root.keyWidth; height: 504 }
            SwitchKey { name: "group3Light3"; mode: root.mode; visible: root.keys === 3; width: root.keyWidth; height: 504 }
            SwitchKey { name: "group3Light2"; mode: root.mode; visible: root.keys === 3; width: root.keyWidth; height: 504 }
            SwitchKey { name: "group4Light1"; mode: root.mode; visible: root.keys === 4; width: root.keyWidth; height: 504 }
            SwitchKey { name: "group4Light2"; mode: root.mode; visible: root.keys === 4; width: root.keyWidth; height: 504 }
            SwitchKey { name: "group4Light3"; mode: root.mode; visible: root.keys === 4; width: root.keyWidth; height: 504 }
            SwitchKey { name: "group4Light4"; mode: root.mode; visible: root.keys === 4; width: root.keyWidth; height: 504 }
        }
    }

    // Key n's name under key n, which stands n-th from the left whatever its child's name.
    Row {
        id: names

        x: plate.x + 28
        y: plate.height + Theme.gap
        spacing: 12

        Repeater {
            model: 4

            Label {
                required property int index

                name: "text" + (index + 1)
                visible: index < root.keys
                width: root.keyWidth
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.noteSize
                color: Theme.secondary
            }
        }
    }
}
