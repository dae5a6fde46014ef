// A stove whose functions the server describes: one row for each, read-only or with the values it may take.
import QtQuick
import Kit

ListPage {
    id: page

    backName: "back"
    rightName: "settingButton"
    rightIcon: "settings"
    row: "ui://common/ComBoxItem"
    emptyIcon: "local_fire_department"
    emptyText: c1.page === "empty" ? "暂时读不到这台灶具的功能" : ""
    emptyHint: "请确认灶具已通电联网，稍后再打开试试"

    Controller { id: c1; name: "c1"; pages: ["loading", "empty", "list"] }

    Hero {
        height: 300
        icon: "local_fire_department"
        tint: Theme.heat
        on: c1.page === "list"
        caption: "选择后立即发送到灶具"
    }
}
