// A speaker's quiet hours, from a start to an end of the day, or none; or, on its other layout, whether it
// wakes alone when several speakers hear their name.
import QtQuick
import Kit

Page {
    id: page

    title: "免打扰"
    backName: "back_btn"
    mainName: "confirmButton"
    mainText: "保存"

    Controller { id: c1; name: "c1"; pages: ["off", "on", "singleWake"] }

    Stack {
        id: head

        x: Theme.margin
        y: Theme.gap
        width: page.width - 2 * x

        Card {
            Spread {
                flush: true

                Label {
                    text: c1.page === "singleWake" ? "独醒功能" : "免打扰"
                    width: 400
                    height: 56
                    verticalAlignment: Text.AlignVCenter
                }
                Toggle {
                    name: "selBtn"
                    checkable: false
                    Accessible.name: c1.page === "singleWake" ? "独醒功能" : "免打扰"
                }
            }
        }

        Notice {
            visible: c1.page === "off"
            icon: "notifications_active"
            text: "未开启免打扰，音箱全天都会回应唤醒和播报"
        }
        Notice {
            visible: c1.page === "on"
            icon: "bedtime"
            tint: Theme.openings
            text: "在这段时间里音箱不会回应唤醒，也不会播报提醒"
        }
        Notice {
            visible: c1.page === "singleWake"
            icon: "record_voice_over"
            tint: Theme.accent
            text: "开启后，几台音箱同时听到唤醒词时只有一台回应"
        }
    }

    Box {
        name: "wheels"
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

            Wheel { name: "startHour"; row: "time" }
            Wheel { name: "startMin"; row: "time" }
            Wheel { name: "endHour"; row: "time" }
            Wheel { name: "endMin"; row: "time" }
        }
    }
}
