// A web page under the title bar: the app's web view lies over the body, which says how the page is coming.
import QtQuick
import Kit

Page {
    id: page

    title: "网页"
    titleName: "topbar_title"
    backName: "backbtn"
    color: Theme.card

    Controller { id: c1; name: "c1"; pages: ["loading", "shown", "failed"] }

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
        visible: c1.page === "failed"
        icon: "cloud_off"
        tint: Theme.off
        text: "页面打不开"
        hint: "请检查网络后返回重试"
    }
}
