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

    TimeRange {
        name: "n15"
        x: (page.width - width) / 2
        y: head.y + head.height + Theme.gap
        span: head.width
        pageHeight: page.height
        visible: c1.page === "on"
        startHourName: "n15"
        startMinuteName: "n16"
        endHourName: "n20"
        endMinuteName: "n21"
    }
}
