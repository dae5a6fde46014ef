// The heater's keys whose long press can run a custom key.
import QtQuick
import Kit

ListPage {
    title: "长按绑定"
    backName: "back"
    listName: "list"
    row: "自定义长按按键Item"

    Note { text: "长按浴霸上的按键 3 秒，就会执行这个自定义按键。每个按键只能绑定一个自定义按键" }
    SectionHeader { text: "选择按键"; leftPadding: 0 }
}
