// The lights that switch together with a light: its master first, then the master's slaves. Page "slave"
// and "master" list them and offer to undo the binding; page "none" offers to choose a master.
import QtQuick
import Kit

ListPage {
    id: page

    readonly property bool bound: c1.page !== "none"

    title: "主副控"
    mainName: "btn_bindlight"
    mainText: "选择主控灯"
    mainButton.visible: !bound
    secondName: "btn_unbindlight"
    secondText: c1.page === "slave" ? "副控解绑" : "全部解绑"
    secondButton.visible: bound

    Controller { id: c1; name: "c1"; pages: ["slave", "master", "none"] }

    Notice {
        visible: page.bound
        icon: "link"
        text: c1.page === "slave" ? "这盏灯是副控：开关主控时，它会跟着一起开关。" : "这盏灯是主控：开关它时，下面的副控会跟着一起开关。"
    }
    EmptyState {
        visible: !page.bound
        icon: "lightbulb"
        text: "这盏灯还没有主副控关系"
        hint: "选一盏同一层、同一型号的灯作为主控，开关主控时这盏灯会跟着一起开关。"
    }
}
