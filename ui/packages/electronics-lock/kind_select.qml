// Whether a password opens without limit or a number of times.
import QtQuick
import Kit

ListPage {
    title: "密码形式"
    backName: "back_btn"
    rightName: "btn_ok"
    rightText: "确定"
    listName: "list"
    row: "ui://common/选择蓝牙文字按钮"
}
