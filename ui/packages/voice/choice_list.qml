// A device's instructions, or the values of one of them.
import QtQuick
import Kit

ListPage {
    title: "选择指令"
    backName: "backButton"
    emptyIcon: "search_off"
    emptyText: search.text === "" ? "" : "没有找到相关的内容"

    Controller { id: c1; name: "c1"; pages: ["list", "empty"] }

    SectionHeader {
        name: "hint"
        visible: text !== "" && c1.page === "list"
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
