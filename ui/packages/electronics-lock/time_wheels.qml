// The start or the end of a password's period, on five wheels: year, month, day, hour and minute.
import QtQuick
import Kit

Page {
    title: "选择时间"
    backName: "back_btn"
    mainName: "btn_ok"
    mainText: "确定"

    Stack {
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * x

        Label { name: "text_date"; text: "开始日期" }
        WheelBox {
            Wheel { name: "year" }
            Wheel { name: "month" }
            Wheel { name: "day" }
        }
        Label { name: "text_time"; text: "开始时间" }
        WheelBox {
            Wheel { name: "hour" }
            Wheel { name: "minute" }
        }
    }
}
