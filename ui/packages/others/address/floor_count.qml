// Asks how many floors the home has.
import QtQuick
import Kit

StepPage {
    title: "房屋层数"
    icon: "layers"
    illustration.height: Theme.illustrationHeight
    heading: "您的家一共有几层？"
    mainText: "确定"

    TextField { name: "layer"; label: "层数"; prompt: "例如 2"; numeric: true }
}
