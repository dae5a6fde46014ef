// The maker's own mall: its page under the title bar, which can open a product search.
import QtQuick
import Kit

Page {
    id: page

    title: "商城"
    titleName: "title"
    color: Theme.card
    actions: [
        BarButton { name: "searchButton"; icon: "search"; Accessible.name: "搜索商品" },
        BarButton { name: "rightOrder"; icon: "receipt_long"; Accessible.name: "我的订单" }
    ]

    Controller { id: c1; name: "c1"; pages: ["normal", "search"] }

    overlay: Group {
        name: "searchBar"
        x: Theme.margin
        y: Theme.barBottom + Theme.smallGap
        width: Theme.contentWidth
        height: Theme.touch
        visible: c1.page === "search"

        SearchField { name: "searchTF"; width: parent.width; ground: Theme.page; prompt: "搜索商品" }
    }
}
