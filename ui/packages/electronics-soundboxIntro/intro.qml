// A help page on using a voice assistant with the home: the app's web view lies over the body, which says
// how the page is coming.
import QtQuick
import Kit

Page {
    id: page

    title: ""
    backName: "back_btn"
    color: Theme.card

    Controller { id: c1; name: "c1"; pages: ["loading", "shown", "none"] }

    Stack {
        anchors.centerIn: parent
        width: Theme.contentWidth
        visible: c1.page === "loading"

        Spinner {}
        Note { text: "正在打开说明…"; centered: true }
    }

    EmptyState {
        width: Theme.contentWidth
        x: Theme.margin
        visible: c1.page === "none"
        icon: "help_outline"
        tint: Theme.off
        text: "没有这份说明"
        hint: "请返回后重新选择"
    }
}
