// Picks the kind of a room from a grid of keys.
import QtQuick
import Kit

Sheet {
    id: sheet

    title: "选择房间类型"
    cancelName: "btn_cancle"
    color: Theme.page

    List {
        // Every type where the stage has room for them, with the page's title bar still in sight; otherwise
        // as many rows as fit, the last of them cut in half to show that the rest scrolls.
        readonly property int rows: Math.ceil(count / columns)
        readonly property real step: Theme.keyHeight + spacing
        readonly property real room: sheet.height - sheet.hiddenBelow - 120 - 48 - 200
        readonly property real whole: rows * step - spacing

        name: "tableview"
        width: Theme.contentWidth
        height: rows > 0 && whole <= room ? whole : Math.max(2, Math.floor((room + spacing) / step - 0.5)) * step + Theme.keyHeight / 2
        columns: 3
        spacing: Theme.smallGap
        delegate: Key { tinted: true }
    }
}
