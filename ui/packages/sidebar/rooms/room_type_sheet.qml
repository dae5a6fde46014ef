import QtQuick
import Kit

Sheet {
    title: "选择房间类型"
    cancelName: "btn_cancle"
    color: Theme.page

    List {
        name: "tableview"
        width: Theme.contentWidth
        height: 3.5 * Theme.keyHeight + 3 * spacing
        columns: 3
        spacing: Theme.smallGap
        delegate: Key { tinted: true }
    }
}
