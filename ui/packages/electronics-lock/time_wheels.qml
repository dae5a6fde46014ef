// The start or the end of a password's period, on five wheels: the date's year, month and day, then the
// time's hour and minute.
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

        Notice { icon: "schedule"; tint: Theme.openings; text: "滑动选择，中间一行为选中的时间" }

        Row {
            width: parent.width

            Label { name: "text_date"; width: parent.width * 0.6; horizontalAlignment: Text.AlignHCenter; text: "开始日期" }
            Label { name: "text_time"; width: parent.width * 0.4; horizontalAlignment: Text.AlignHCenter; text: "开始时间" }
        }

        WheelBox {
            Wheel { name: "year"; row: "time" }
            Wheel { name: "month"; row: "time" }
            Wheel { name: "day"; row: "time" }
            Wheel { name: "hour"; row: "time" }
            Wheel { name: "minute"; row: "time" }
        }
    }
}
