// A timer: when it fires, then its limits and actions.
import QtQuick
import Kit

ListPage {
    title: "编辑定时"
    backName: "back_btn"
    listName: "thelist"
    list.startPadding: Theme.smallGap
    mainName: "n53"
    mainText: "保存"

    RowCard {
        ListRow { name: "n71"; icon: "repeat"; title: "重复"; valueName: "n7"; accessory: "chevron"; color: Theme.clear }
        ListRow {
            name: "n73"; icon: "event"; title: "日期"; valueName: "n7"; accessory: "chevron"
            color: Theme.clear; divided: true
        }
        ListRow {
            name: "n72"; icon: "schedule"; title: "时间"; valueName: "n7"; accessory: "chevron"
            color: Theme.clear; divided: true
        }
    }

    // What the timer does, in the words of the timer list. A timer without actions is summed up as a blank.
    Notice {
        textName: "title"
        visible: text.trim() !== ""
        icon: "bolt"
    }
}
