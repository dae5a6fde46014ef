// A custom key at a glance: its name, the long press it answers, and what it does.
import QtQuick
import Kit

ListPage {
    title: "编辑按键"
    backName: "back"
    listName: "thelist"
    list.startPadding: Theme.smallGap
    mainName: "confirmButton"
    mainText: "保存"

    Block {
        name: "thecontent"
        spacing: 0

        Controller { id: c1; name: "c1"; pages: ["plain", "longPress"] }

        RowCard {
            ListRow { name: "nameButton"; icon: "label"; title: "按键名称"; valueName: "nameText" }
            ListRow {
                name: "longPressButton"
                icon: "touch_app"
                title: "长按绑定"
                subtitle: "长按浴霸上的按键时也执行"
                valueName: "longPressText"
                visible: c1.page === "longPress"
            }
            ListRow { name: "actionsButton"; icon: "playlist_add"; title: "执行操作"; subtitle: "添加、修改动作和限制" }
        }
        SectionHeader { text: "点一下按键，依次执行"; leftPadding: 0 }
    }
}
