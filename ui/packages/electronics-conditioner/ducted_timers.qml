// A ducted air conditioner's weekly timers: when each fires and what it does; the last row adds one.
import QtQuick
import Kit

ListPage {
    id: page

    title: "定时"
    backName: "back_btn"

    Controller { id: c1; name: "c1"; pages: ["empty", "list"] }

    EmptyState {
        // The add row is all that the list has.
        visible: c1.page === "empty"
        bottomPadding: Theme.gap
        icon: "schedule"
        text: "还没有定时"
        hint: "每周到了设定的时间，空调会按你选的动作开关、调温"
    }
}
