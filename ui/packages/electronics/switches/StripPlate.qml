// The panel of switch type 3, whose two or three keys are strips one above the other, each with its name:
// the holder "n54", on page "3键" or "2键".
import QtQuick
import Kit

Widget {
    id: root

    property string mode: "switch"
    readonly property int keys: c1.page === "2键" ? 2 : 3
    readonly property real keyHeight: (plate.height - 2 * 28 - (keys - 1) * 12) / keys

    name: "n54"
    width: Theme.contentWidth
    height: plate.height

    Controller { id: c1; name: "c1"; pages: ["3键", "2键"] }

    Plate {
        id: plate

        Column {
            x: 28
            y: 28
            spacing: 12

            SwitchKey { name: "group2Light1"; textName: "text1"; horizontal: true; mode: root.mode; visible: root.keys === 2; width: 504; height: root.keyHeight }
            SwitchKey { name: "group2Light2"; textName: "text1"; horizontal: true; mode: root.mode; visible: root.keys === 2; width: 504; height: root.keyHeight }
            SwitchKey { name: "group3Light1"; textName: "text1"; horizontal: true; mode: root.mode; visible: root.keys === 3; width: 504; height: root.keyHeight }
            SwitchKey { name: "group3Light2"; textName: "text1"; horizontal: true; mode: root.mode; visible: root.keys === 3; width: 504; height: root.keyHeight }
            SwitchKey { name: "group3Light3"; textName: "text1"; horizontal: true; mode: root.mode; visible: root.keys === 3; width: 504; height: root.keyHeight }
        }
    }
}
