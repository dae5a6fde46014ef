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

    TimeRange {
        name: "wheels"
        x: (page.width - width) / 2
        y: head.y + head.height + Theme.gap
        span: head.width
        pageHeight: page.height
        visible: c1.page === "on"
        startHourName: "startHour"
        startMinuteName: "startMin"
        endHourName: "endHour"
        endMinuteName: "endMin"
    }
}
