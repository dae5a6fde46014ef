// A heater's custom keys, each to run, edit or delete, and the row that adds one.
import QtQuick
import Kit

ListPage {
    title: "自定义按键"
    backName: "back"
    row: "自定义按键列表Item"

    Note { text: "点击按键可以修改，点击执行立即运行" }
}
