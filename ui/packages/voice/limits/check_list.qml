// Entries to tick: the days of a limit, or its weathers.
import QtQuick
import Kit

ListPage {
    title: "请选择"
    backName: "back_btn"
    mainName: "confirmButton"
    row: "ui://common/选择蓝牙文字按钮"
    emptyIcon: "checklist"
    emptyText: "没有可选的项目"
    emptyHint: "返回上一页，重新打开试试"
}
