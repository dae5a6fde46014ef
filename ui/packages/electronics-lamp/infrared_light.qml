// A light with an infrared remote: its switch, and a page of the remote's other keys.
import QtQuick
import Kit

PanelPage {
    id: page

    readonly property bool extras: c2.page === "扩展"

    title: "灯"
    footer: TrialBar {}

    Controller { id: c1; name: "c1"; pages: ["关灯", "开灯"] }
    Controller { id: c2; name: "c2"; pages: ["键盘", "提示框", "扩展"] }

    Lamp {
        visible: !page.extras
        // What the keys leave, and in a trial no less than a finger needs.
        height: Math.max(440, Math.min(1000, page.room - 420))
        on: c1.page === "开灯"
        caption: c2.page === "提示框" ? "按一下开关，看看灯有没有反应" : on ? "已开灯" : "已关灯"
    }
    ListRow { name: "extraButton"; visible: c2.index === 0; icon: "apps"; title: "更多按键"; tint: Theme.light }
    PowerKey { name: "switchButton"; visible: !page.extras; size: Theme.bigKeySize; tint: Theme.light; on: c1.page === "开灯" }

    KeySheet { name: "comList"; visible: page.extras; height: page.room }
}
