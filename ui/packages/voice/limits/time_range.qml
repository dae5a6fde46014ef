// A range of the day from a start to an end, or no time limit at all.
import QtQuick
import Kit

Page {
    id: page

    title: "时间段"
    backName: "back_btn"
    mainName: "confirmButton"

    Controller { id: c1; name: "c1"; pages: ["off", "on"] }

    Stack {
        id: head

        x: Theme.margin
        y: Theme.gap
        width: page.width - 2 * x

        Card {
            Spread {
                flush: true

                Label { text: "限定时间段"; width: 400; height: 56; verticalAlignment: Text.AlignVCenter }
                Toggle { name: "n12"; checkable: false }
            }
        }

        Notice {
            visible: c1.page === "off"
            icon: "all_inclusive"
            text: "不限时间，全天都会执行"
        }
    }

    Box {
        name: "n15"
        x: (page.width - width) / 2
        y: head.y + head.height + Theme.gap
        // The code scales the wheels by the stage's height over 1334, to two decimals; the block is made as
        // much narrower, so that it keeps to the page's margins at every height.
        width: head.width / (Math.floor((page.height - Theme.statusBar) * 100 / Theme.stageHeight) / 100)
        height: 5 * Theme.wheelRowHeight + 64
        radius: Theme.radius
        transformOrigin: Item.Top
        visible: c1.page === "on"

        Cells {
            spacing: 0

            Caption { text: "开始"; horizontalAlignment: Text.AlignHCenter }
            Caption { text: "结束"; horizontalAlignment: Text.AlignHCenter }
        }

        WheelBox {
            y: 64
            width: parent.width

            Wheel { name: "n15"; row: "time" }
            Wheel { name: "n16"; row: "time" }
            Wheel { name: "n20"; row: "time" }
            Wheel { name: "n21"; row: "time" }
        }
    }
}
