// The second page of adding a radio drying rack: the keys that it has. Those that its code always has are
// ticked, and stay so.
import QtQuick
import Kit

ListPage {
    title: "选择按键"
    delegate: CheckRow {}
    mainName: "confirmButton"
    mainText: "下一步"
    emptyIcon: "apps"
    emptyText: "没有可选的按键"

    Note { text: "请勾选晾衣架具备的功能，灰色的按键是这种编码固定带有的" }
}
