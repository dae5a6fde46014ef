// A web page under the title bar: the app's web view lies over the body, which says how the page is coming.
import QtQuick
import Kit

Page {
    id: page

    title: "网页"
    titleName: "topbar_title"
    backName: "backbtn"
    color: Theme.card

    // "refused": the address is no web page's, and nothing was loaded.
    Controller { id: c1; name: "c1"; pages: ["loading", "shown", "failed", "refused"] }

    Stack {
        anchors.centerIn: parent
        width: Theme.contentWidth
        visible: c1.page === "loading"

        Spinner {}
        Note { text: "正在打开页面…"; centered: true }
    }

    EmptyState {
        width: Theme.contentWidth
        x: Theme.margin
        visible: c1.page === "failed" || c1.page === "refused"
        icon: c1.page === "refused" ? "link_off" : "cloud_off"
        tint: Theme.off
        text: "页面打不开"
        hint: c1.page === "refused" ? "这个地址不是网页，不能在App里打开" : "请检查网络后返回重试"
    }
}
