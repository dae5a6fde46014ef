// The order of a custom key's actions.
import QtQuick
import Kit

ListPage {
    title: "执行顺序"
    backName: "back"
    listName: "thelist"
    list.startPadding: Theme.smallGap
    mainName: "confirmButton"
    mainText: "确定"
    emptyIcon: "playlist_play"
    emptyText: "还没有动作"

    Note { text: "用箭头调整动作的先后，确定后生效" }
}
