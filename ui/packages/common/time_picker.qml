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
        // The code scales the wheels by the stage's height over 1334, to two decimals; the block is made as
        // much narrower, so that it keeps to the page's margins at every height.
        width: hint.width / (Math.floor((page.height - Theme.statusBar) * 100 / Theme.stageHeight) / 100)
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
