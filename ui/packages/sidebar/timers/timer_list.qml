// The home's timers: a tab of the home screen.
import QtQuick
import Kit

ListPage {
    id: page

    title: "定时"
    backName: "back_btn"
    backButton.visible: false
    rightName: "n87"
    rightIcon: "add"

    Controller { id: c1; name: "c1"; pages: ["empty", "list"] }

    EmptyState {
        // The add row is all that the list has.
        visible: c1.page === "empty"
        bottomPadding: Theme.gap
        icon: "schedule"
        text: "还没有定时"
        hint: "到了设定的时间，家里的设备会自己打开或关闭"
    }
}
