// The digits as on a telephone, with a key of choice on each side of the nought.
import QtQuick
import Kit

Grid {
    id: root

    property string name
    // The digit keys are named `prefix` + digit, unless `names` lists them from 0 to 9.
    property string prefix: "num"
    property list<string> names
    property color color: Theme.card
    readonly property alias leftKey: left
    readonly property alias rightKey: right
    readonly property real _keyWidth: (width - 2 * spacing) / 3

    function _nameOf(digit: int): string {
        return names[digit] ?? prefix + digit;
    }

    width: parent?.width ?? Theme.contentWidth
    columns: 3
    spacing: Theme.gap

    Repeater {
        model: 9

        NumberKey {
            required property int index

            name: root._nameOf(index + 1)
            width: root._keyWidth
            title: index + 1
            color: root.color
        }
    }

    NumberKey {
        id: left

        width: root._keyWidth
        color: name ? root.color : Theme.clear
        touchable: name !== ""
    }

    NumberKey {
        name: root._nameOf(0)
        width: root._keyWidth
        title: "0"
        color: root.color
    }

    NumberKey {
        id: right

        width: root._keyWidth
        color: name ? root.color : Theme.clear
        touchable: name !== ""
    }
}
