// A dated list of the estate along a line, a page at a time: the community's notices, the user's parcels,
// and the feedback that the user has written.
import QtQuick
import Kit

ListPage {
    title: "社区公告"
    pulls: true
    listName: "tableview"
    row: "ui://common/消息通知ItemV1"
    // The rows of a timeline meet across the stage, so that its line runs unbroken.
    list.spacing: 0
    list.sidePadding: 0
    emptyIcon: "campaign"
    emptyText: "暂无公告"
    emptyHint: "物业发布的通知会出现在这里，下拉可以刷新"
}
