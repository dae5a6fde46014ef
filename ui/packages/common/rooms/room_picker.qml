import QtQuick
import Kit

ListPage {
    title: "选择房间"
    listName: "tableview"
    list.spacing: 0
    emptyIcon: "meeting_room"
    emptyText: "这个家还没有房间"
    emptyHint: "请先在房屋结构中添加房间"

    HouseHeading {}
}
