// The security modes, each switched on or off here; a mode of one's own can be added and deleted.
import QtQuick
import Kit

ListPage {
    title: "设防模式"
    list.spacing: Theme.smallGap

    Notice {
        text: "开启设防模式后，未被排除的探测器触发时会报警。"
        icon: "shield"
    }
}
