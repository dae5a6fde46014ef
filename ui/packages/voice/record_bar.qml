// Lies over a device's panel while its state is being recorded as an action.
import QtQuick
import Kit

Widget {
    width: Theme.stageWidth
    height: Theme.barBottom

    PrimaryButton {
        name: "confirmButton"
        x: parent.width - width - Theme.margin
        y: Theme.barBottom - height - Theme.smallGap
        width: 136
        small: true
        title: "确定"
    }
}
