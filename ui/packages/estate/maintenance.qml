// The merchants that the property company recommends for repairs, a page at a time.
import QtQuick
import Kit

ListPage {
    title: "维修服务"
    backName: "backbtn"
    pulls: true
    row: "ui://estate/Item维修服务"
    emptyIcon: "home_repair_service"
    emptyText: "暂无维修商家"
    emptyHint: "下拉可以刷新"
}
