// What a custom key does: its limits and actions, in the order they run.
import QtQuick
import Kit

ListPage {
    title: "执行操作"
    backName: "back"
    rightName: "sortButton"
    rightIcon: "swap_vert"
    listName: "thelist"
    list.startPadding: Theme.smallGap
    mainName: "confirmButton"
    mainText: "完成"

    Note { text: "点一下按键，以下动作会从上到下依次执行" }
}
