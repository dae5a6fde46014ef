// The detectors of one security mode: those switched on raise the alarm while the mode is on.
import QtQuick
import Kit

ListPage {
    title: "设防模式"
    titleName: "title"
    list.spacing: Theme.smallGap
    mainName: "confirmButton"
    mainText: "保存"

    Caption {
        name: "subtitle"
        width: parent.width
        wrapMode: Text.Wrap
    }

    EmptyState {
        textName: "n54"
        icon: "sensors_off"
        visible: text !== ""
        width: parent.width
    }
}
