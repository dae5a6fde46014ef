// The recorded automations: a tab of the home screen, or on page "full" a screen of its own.
import QtQuick
import Kit

ListPage {
    id: page

    readonly property bool picking: mode.page === "pick"

    title: picking ? "选择要执行的指令" : "我的指令"
    backName: "backButton"
    backButton.visible: frame.page === "full"
    emptyIcon: "playlist_play"
    emptyText: "还没有可以选择的指令"
    emptyHint: "先在首页的“指令”里添加一条吧"

    Controller { id: frame; name: "controller_bg"; pages: ["tab", "full"] }
    Controller { id: mode; name: "mode"; pages: ["browse", "pick"] }

    EmptyState {
        // The add row is all that the list has.
        visible: !page.picking && page.list.count === 1
        bottomPadding: Theme.gap
        icon: "record_voice_over"
        text: "还没有指令"
        hint: "教助手一句话，一次完成好几件事"
    }
}
