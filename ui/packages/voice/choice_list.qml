// A device's instructions, or the values of one of them.
import QtQuick
import Kit

ListPage {
    id: page

    title: "选择指令"
    backName: "backButton"
    // Searching for nothing says so; a list that has nothing to choose says why in its hint.
    emptyIcon: search.text === "" ? "rule" : "search_off"
    emptyText: c1.page === "empty" ? "" : search.text === "" ? hint.text : "没有找到相关的内容"

    Controller { id: c1; name: "c1"; pages: ["list", "empty"] }

    SectionHeader {
        id: hint

        name: "hint"
        visible: text !== "" && c1.page === "list" && page.list.count > 0
    }

    Stack {
        name: "n256"

        SearchField { id: search; name: "n255" }
    }

    Block {
        name: "n257"
        visible: c1.page === "empty"

        EmptyState { icon: "block"; textName: "title"; hint: "请返回选择其他设备" }
    }
}
