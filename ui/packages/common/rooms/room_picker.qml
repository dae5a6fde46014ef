// Picks a room for a device: the rooms by floor, or a word that there are none.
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
