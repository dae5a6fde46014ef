// One limit of an automation: on which days, and at which times of day, it may run.
import QtQuick
import Kit

ScrollPage {
    title: "时间限制"
    backName: "back_btn"

    RowCard {
        ListRow {
            name: "week"
            icon: "date_range"
            title: "星期"
            valueName: "status"
            accessory: "chevron"
            color: Theme.clear

            Controller { name: "c1"; pages: ["none", "empty", "set"] }
        }
        ListRow {
            name: "time"
            icon: "schedule"
            title: "时间段"
            valueName: "status"
            accessory: "chevron"
            color: Theme.clear
            divided: true

            Controller { name: "c1"; pages: ["none", "empty", "set"] }
        }
    }

    Note { text: "设置好后返回，限制就会加到指令里。只在所选的日子和时间段内才会执行。" }
}
