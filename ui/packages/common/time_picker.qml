// One time of day, in hours and minutes.
import QtQuick
import Kit

Page {
    id: page

    title: "选择时间"
    backName: "back_btn"
    mainName: "confirmButton"

    Note {
        id: hint

        x: Theme.margin
        y: Theme.gap
        width: page.width - 2 * x
        text: "滑动选择，中间一行为选中的时间"
        centered: true
    }

    Box {
        name: "n15"
        x: (page.width - width) / 2
        y: hint.y + hint.height + Theme.gap
        width: 560
        height: 5 * Theme.wheelRowHeight
        radius: Theme.radius
        transformOrigin: Item.Top

        WheelBox {
            width: parent.width

            Wheel { name: "n15"; row: "time" }
            Wheel { name: "n16"; row: "time" }
        }
    }
}
