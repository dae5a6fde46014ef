// A service robot's points: each a place to send it to, or to delete; a new one is added at the top right.
import QtQuick
import Kit

ListPage {
    title: "机器人定位"
    backName: "back_btn"
    rightName: "n81"
    rightIcon: "add"
    row: "ui://robot/定位"
    emptyIcon: "place"
    emptyText: "还没有定位点"
    emptyHint: "点右上角的 + 记下机器人要去的地方"

    Notice { icon: "smart_toy"; tint: Theme.accent; text: "点“前往”，机器人就会去那个定位点" }
}
