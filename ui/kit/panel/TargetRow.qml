// The row beneath a heater's picture that sets the temperature it keeps: "目标温度", a line beneath it, and a
// stepper at the right. Named, it is a widget that the code reaches into; unnamed, it is seen through.
import QtQuick
import Kit

Widget {
    id: root

    property alias subtitle: face.subtitle
    property alias subtitleName: face.subtitleName
    property alias minusName: stepper.minusName
    property alias plusName: stepper.plusName
    property alias valueName: stepper.valueName
    property alias unit: stepper.unit
    readonly property alias value: stepper.value

    primitive: name ? "widget" : ""
    width: parent?.width ?? Theme.contentWidth
    height: 144

    Divider { x: Theme.margin; width: parent.width - 2 * x }

    RowFace {
        id: face

        anchors.fill: parent
        title: "目标温度"

        Stepper {
            id: stepper

            minusName: "reduce"
            plusName: "add"
            valueName: "temperature"
            unit: "°"
            size: Theme.touch
            width: 320
            tint: Theme.heat
        }
    }
}
