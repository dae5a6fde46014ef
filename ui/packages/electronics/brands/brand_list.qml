// The brands by letter, with the letters down the right edge.
import QtQuick
import Kit

Page {
    id: root

    title: "选择品牌"

    Controller { id: c1; name: "c1"; pages: ["brands", "none"] }

    SearchButton {
        id: search

        name: "searchbtn"
        x: Theme.margin
        y: Theme.smallGap
        width: Theme.contentWidth
        title: "搜索品牌"
    }

    EmptyState {
        y: brands.y
        visible: c1.page === "none"
        text: "暂无此类设备的品牌"
    }

    CardList {
        id: brands

        name: "list"
        y: search.y + search.height + 8
        width: letters.x + Theme.margin
        spacing: 12
        startPadding: 0
    }

    List {
        id: letters

        name: "letters"
        x: root.width - width
        y: brands.y + Theme.smallGap
        width: Theme.touch
        height: root.bodyHeight - y - Theme.margin
        scrollable: false
        row: "Item_拼音首字母"
    }
}
