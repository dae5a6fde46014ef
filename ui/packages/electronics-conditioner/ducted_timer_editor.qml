// One timer of a ducted air conditioner: its days and time, then the actions that it runs.
import QtQuick
import Kit

ListPage {
    title: "编辑定时"
    backName: "back_btn"
    list.startPadding: Theme.smallGap
    mainName: "confirmButton"
    mainText: "保存"

    RowCard {
        ListRow { name: "week"; icon: "repeat"; title: "重复"; valueName: "n7"; value: "每天"; accessory: "chevron"; color: Theme.clear }
        ListRow {
            name: "time"; icon: "schedule"; title: "时间"; valueName: "n7"; value: "00:00"; accessory: "chevron"
            color: Theme.clear; divided: true
        }
    }

    SectionHeader { text: "到时执行以下动作" }
}
