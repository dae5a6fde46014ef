// The date of a single timer, or the time of day of any, on three wheels.
import QtQuick
import Kit

WheelPage {
    title: "选择日期"
    titleName: "n5"
    backName: "back_btn"
    mainName: "n53"
    mainText: "确定"
    hint: "滑动选择，中间一行为选中的值"

    Wheel { name: "n70"; row: "TimeItem" }
    Wheel { name: "n71"; row: "TimeItem" }
    Wheel { name: "n72"; row: "TimeItem" }
}
