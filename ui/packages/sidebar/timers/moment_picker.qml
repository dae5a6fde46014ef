// The date of a single timer, or the time of day of any, on three wheels.
import QtQuick
import Kit

Page {
    title: "选择日期"
    titleName: "n5"
    backName: "back_btn"
    mainName: "n53"
    mainText: "确定"

    Stack {
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * x

        Note { text: "滑动选择，中间一行为选中的值"; centered: true }

        WheelBox {
            Wheel { name: "n70"; row: "TimeItem" }
            Wheel { name: "n71"; row: "TimeItem" }
            Wheel { name: "n72"; row: "TimeItem" }
        }
    }
}
