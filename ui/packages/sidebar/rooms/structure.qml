// The home's structure: its floors and their rooms, and a key that adds a floor.
import QtQuick
import Kit

ListPage {
    title: "房屋结构"
    listName: "tableview"
    list.spacing: 0
    mainName: "btn_add_house"
    mainText: "添加楼层"
    emptyIcon: "layers"
    emptyText: "还没有楼层"
    emptyHint: "先添加楼层，再为它添加房间"
    empty.visible: c1.page === "noLayer"

    Controller { id: c1; name: "c1"; pages: ["normal", "noLayer"] }

    HouseHeading {}
}
