// An inner page of a remote: the channels that the server knows.
import QtQuick
import Kit

KeySheet {
    heading: "频道列表"
    listName: "channelList"
    row: "ui://electronics/频道切换按钮"
    columns: 2
    emptyIcon: "live_tv"
    emptyText: "暂无频道"
}
