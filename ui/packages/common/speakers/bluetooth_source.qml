// A speaker's Bluetooth source: connect it to a phone or a player near it, or let the one it plays go.
import QtQuick
import Kit

Sheet {
    title: "蓝牙音源"
    cancelName: "btn_cancle"
    color: Theme.page
    spacing: Theme.smallGap

    Note {
        width: parent?.width ?? Theme.contentWidth
        text: "音箱会搜索附近打开了蓝牙的手机或播放器，连接后即可播放其中的声音"
        centered: true
    }
    RowCard {
        ListRow { name: "connect"; icon: "bluetooth_searching"; title: "连接蓝牙设备" }
        ListRow { name: "disconnect"; icon: "bluetooth_disabled"; title: "断开蓝牙"; accessory: "" }
    }
}
