// One choice among a few kinds, confirmed by the button at the foot: a device's type.
import QtQuick
import Kit

ListPage {
    title: "选择类型"
    row: "ui://common/通用类型选择Item"
    mainName: "btn_ok"
    mainText: "确定"
    emptyIcon: "category"
    emptyText: "没有可以选择的类型"

    Note { text: "选好后点“确定”，设备会按新的类型显示和控制" }
}
