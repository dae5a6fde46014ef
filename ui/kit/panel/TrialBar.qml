// Asks whether the code set under trial works, and steps to the others. The code shows it.
import QtQuick
import Kit

Widget {
    id: root

    name: "numberTP"
    width: parent?.width ?? Theme.contentWidth
    height: 196
    visible: false

    Surface {}

    Label {
        name: "question"
        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * x
        text: "正在查找可用的遥控器…"
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84
        spacing: Theme.smallGap

        SecondaryButton { name: "lastButton"; title: "上一个"; width: 184; height: Theme.touch }
        PrimaryButton { name: "chooseButton"; title: "好用，添加"; width: 238; height: Theme.touch }
        SecondaryButton { name: "nextButton"; title: "下一个"; width: 184; height: Theme.touch }
    }
}
