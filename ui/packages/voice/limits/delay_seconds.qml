// A short wait between two actions, in whole seconds on one wheel.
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

        Notice { icon: "hourglass_top"; text: "等待这几秒后，再执行下一个动作" }

        WheelBox {
            Wheel { name: "list"; row: "time" }
        }
    }
}
