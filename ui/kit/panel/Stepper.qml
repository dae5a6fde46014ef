// A minus and a plus key, with a value between them if there is one. A caption alone stands between them in
// body type, as a rocker's name does.
import QtQuick
import Kit

Group {
    id: root

    property alias minusName: minus.name
    property alias plusName: plus.name
    property alias minusIcon: minus.icon
    property alias plusIcon: plus.icon
    property alias value: figure.value
    property alias valueName: figure.valueName
    property alias unit: figure.unit
    property string caption
    property color tint: Theme.accent
    // 120 on a panel; Theme.touch or less at the end of a row.
    property int size: 120
    readonly property bool _valued: value !== "" || valueName !== ""

    width: size * (_valued || caption ? 4.2 : 2.9)
    height: size

    // A key that is hidden at its bound keeps its place, spent, and a value not yet known shows as a dash: the
    // stepper keeps its shape.
    Repeater {
        model: [minus, plus]

        Item {
            required property RoundButton modelData

            x: modelData.x
            width: root.size
            height: root.size
            visible: !modelData.visible
            opacity: Theme.disabledOpacity

            Surface {
                base: Theme.wash(root.tint)
                radius: width / 2
            }

            Icon {
                anchors.centerIn: parent
                icon: parent.modelData.icon
                size: Math.round(root.size * 0.54)
                color: root.tint
            }
        }
    }

    Label {
        anchors.centerIn: parent
        visible: root._valued && root.value === ""
        text: "--"
        color: Theme.hint
        font.pixelSize: root.size * 0.5
    }

    RoundButton {
        id: minus

        icon: "remove"
        size: root.size
        tint: root.tint
    }

    Figure {
        id: figure

        anchors.centerIn: parent
        size: root.size * 0.5
        maxWidth: root.width - 2 * root.size - Theme.smallGap
        caption: root._valued ? root.caption : ""
    }

    Label {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * root.size - Theme.smallGap)
        visible: !root._valued
        text: root.caption
        color: Theme.secondary
    }

    RoundButton {
        id: plus

        x: root.width - width
        icon: "add"
        size: root.size
        tint: root.tint
    }
}
