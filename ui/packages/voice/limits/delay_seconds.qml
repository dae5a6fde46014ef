// A short wait between two actions, in whole seconds on one wheel.
import QtQuick
import Kit

WheelPage {
    title: "延时"
    backName: "backButton"
    mainName: "n258"
    icon: "hourglass_top"
    hint: "等待这几秒后，再执行下一个动作"

    Wheel { name: "list"; row: "time" }
}
