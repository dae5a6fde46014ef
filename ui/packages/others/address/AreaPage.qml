// The base of the address pickers: a search over a list of areas.
import QtQuick
import Kit

ListPage {
    row: "areabtn"
    emptyIcon: "search_off"
    emptyText: "没有找到这个地区"

    SearchField { name: "search" }
}
