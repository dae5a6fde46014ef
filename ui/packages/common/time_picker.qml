// One time of day, in hours and minutes.
import QtQuick
import Kit

Page {
    id: page

    title: "选择时间"
    backName: "back_btn"
    mainName: "confirmButton"

    Box {
        name: "n15"
        x: (page.width - width) / 2
        y: Theme.gap
        width: 560
        height: 5 * Theme.wheelRowHeight
        transformOrigin: Item.Top

        WheelBox {
            width: parent.width

            Wheel { name: "n15"; row: "time" }
            Wheel { name: "n16"; row: "time" }
        }
    }
}
