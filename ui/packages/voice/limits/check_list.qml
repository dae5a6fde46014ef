// Entries to tick: the days of a limit, or its weathers.
import QtQuick
import Kit

ListPage {
    title: "请选择"
    backName: "back_btn"
    mainName: "confirmButton"
    row: "ui://common/选择蓝牙文字按钮"
}
