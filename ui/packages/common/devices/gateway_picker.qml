// What a 485 bridge can carry: a central-air gateway.
import QtQuick
import Kit

Sheet {
    title: "添加设备"
    cancelName: "btn_cancle"
    color: Theme.page
    spacing: Theme.smallGap

    Note { text: "中央空调网关接在翻译器的 485 总线上"; centered: true; width: parent?.width ?? Theme.contentWidth }
    Cells {
        columns: 3

        Key { name: "zhonghong"; icon: "icon:hvac/cool"; title: "中央空调中控"; tinted: true }
    }
}
