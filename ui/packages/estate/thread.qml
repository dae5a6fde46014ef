// One feedback and what followed it: the user's words and photos, the property company's answers, and a key
// to answer again.
import QtQuick
import Kit

Page {
    id: page

    title: "反馈详情"
    mainName: "btn_reply"
    mainText: "回复"

    Caption { name: "text_time"; x: Theme.margin; y: Theme.smallGap; text: "" }
    List {
        name: "tableview"
        y: 64
        width: page.width
        height: page.bodyHeight - y
        spacing: Theme.smallGap
        sidePadding: Theme.margin
        row: "ui://estate/Item_反馈详情"
    }
}
