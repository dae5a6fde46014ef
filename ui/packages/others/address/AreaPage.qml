import QtQuick
import Kit

ListPage {
    row: "areabtn"
    emptyIcon: "search_off"
    emptyText: "没有找到这个地区"

    SearchField { name: "search" }
}
