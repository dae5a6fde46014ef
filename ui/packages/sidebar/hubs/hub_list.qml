// The hardware that carries the home: each floor's hub, then the control units of its rooms.
import QtQuick
import Kit

ListPage {
    title: "主控与单元"
    listName: "tableview"
    list.spacing: 0
    emptyIcon: "router"
    emptyText: "还没有楼层"
    emptyHint: "先在房屋结构里添加楼层和房间，再为它们绑定主控和单元"
    empty.visible: c1.page === "empty"

    Controller { id: c1; name: "c1"; pages: ["normal", "empty"] }

    HouseHeading {}
}
