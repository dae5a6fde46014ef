// Moves a device into another room: the rooms of the house by floor, the device's own room marked.
import QtQuick
import Kit

ListPage {
    title: "位置管理"
    list.spacing: 0
    mainName: "n67"
    mainText: "确定"
    emptyIcon: "meeting_room"
    emptyText: "这个家还没有房间"

    Note { text: "选择设备所在的房间" }
}
