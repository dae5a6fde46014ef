// How long an automation waits before its next action.
import QtQuick
import Kit

Page {
    title: "延时"
    backName: "backButton"
    mainName: "n258"

    Stack {
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * x

        Notice { icon: "hourglass_top"; text: "等待这段时间后，再执行下一个动作" }

        WheelBox {
            Wheel { name: "n264"; row: "time" }
            Wheel { name: "n265"; row: "time" }
            Wheel { name: "n266"; row: "time" }
        }
    }
}
