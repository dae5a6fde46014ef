// How often a timer fires, or on which day of the week or month.
import QtQuick
import Kit

ListPage {
    title: "重复"
    titleName: "n5"
    backName: "back_btn"
    listName: "n51"
    row: "ui://common/选择蓝牙文字按钮"
}
