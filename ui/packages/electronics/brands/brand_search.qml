// Searching the brands by name.
import QtQuick
import Kit

ListPage {
    title: "搜索品牌"
    row: "Item_搜索选择品牌按钮"
    emptyIcon: field.text ? "search_off" : "manage_search"
    emptyText: field.text ? "没有找到这个品牌" : "输入品牌名称，如“海尔”"
    emptyHint: "品牌名称通常印在设备正面或遥控器上"

    SearchField { id: field; name: "search"; prompt: "品牌名称" }
}
