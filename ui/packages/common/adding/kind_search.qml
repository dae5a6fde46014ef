// Searching the kinds and models by name.
import QtQuick
import Kit

ListPage {
    title: "搜索设备"
    listName: "n45"
    row: "搜索界面按钮组件"
    emptyIcon: c1.page === "nothing" ? "search_off" : "manage_search"
    emptyText: c1.page === "nothing" ? "没有找到相关设备" : "输入设备名称，如“空调”"
    emptyHint: "输入“家用电器”“控制设备”或“智能设备”可查看整类"

    Controller { id: c1; name: "c1"; pages: ["results", "nothing"] }

    SearchField { name: "title"; prompt: "设备名称或型号" }
}
