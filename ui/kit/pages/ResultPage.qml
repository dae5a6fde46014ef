// How something ended. After a failure, `steps` lists what to check.
import QtQuick
import Kit

StepPage {
    property bool success: true

    icon: success ? "check" : "priority_high"
    tint: success ? Theme.good : Theme.fault
    illustration.solid: true
    illustration.height: 300
    spread: true
    maxSpacing: 40
    mainName: "confirmButton"
    mainText: success ? "完成" : "重试"
}
