// The family services: tabs of categories above the merchants of the chosen one.
import QtQuick
import Kit

ListPage {
    title: "家政服务"
    backName: "backbtn"
    pulls: true
    listName: "tableView"
    row: "ui://estate/Item家政服务"
    emptyIcon: "cleaning_services"
    emptyText: "暂无商家"
    emptyHint: "换个类别看看，或下拉刷新"

    List {
        name: "tableViewHD"
        width: parent.width
        height: 72
        horizontal: true
        spacing: Theme.smallGap
        selection: "single"
        delegate: Chip {}
    }
}
