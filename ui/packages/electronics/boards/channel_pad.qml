// The television's channels, to switch to with a tap; the field above narrows them by number or name.
import QtQuick
import Kit

ListPage {
    id: page

    title: "切换频道"
    backName: "back"
    listName: "list"
    row: "频道切换按钮"
    columns: 2
    emptyIcon: "live_tv"
    emptyText: "没有找到频道"
    emptyHint: "换个频道号或台名试试"

    SearchField { name: "searchTF"; prompt: "频道号或台名" }
}
