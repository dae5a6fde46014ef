// The recycle bin: the rooms and devices removed from the home.
import QtQuick
import Kit

ListPage {
    title: "回收站"
    listName: "tableview"
    row: "Item_回收站"
    list.spacing: 0
    list.visible: c1.page === "normal"
    emptyIcon: "delete_outline"
    emptyText: "回收站是空的"
    emptyHint: "删除的设备会留在这里"
    empty.visible: c1.page === "empty"

    Controller { id: c1; name: "c1"; pages: ["normal", "empty", "failed"] }

    HouseHeading {}

    EmptyState {
        visible: c1.page === "failed"
        icon: "cloud_off"
        textName: "errorText"

        SecondaryButton { name: "retryButton"; title: "重新加载"; small: true }
    }
}
