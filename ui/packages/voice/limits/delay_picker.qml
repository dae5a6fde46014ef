// How long an automation waits before its next action.
import QtQuick
import Kit

WheelPage {
    title: "延时"
    backName: "backButton"
    mainName: "n258"
    icon: "hourglass_top"
    hint: "等待这段时间后，再执行下一个动作"

    Wheel { name: "n264"; row: "time" }
    Wheel { name: "n265"; row: "time" }
    Wheel { name: "n266"; row: "time" }
}
