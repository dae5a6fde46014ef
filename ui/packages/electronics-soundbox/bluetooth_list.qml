// The Bluetooth devices that a search has found: a tap on one chooses it. When the search finds nothing,
// a tap on the notice searches again.
import QtQuick
import Kit

ListPage {
    id: page

    title: "选择蓝牙"
    backName: "back_btn"
    row: "ui://common/选择蓝牙文字按钮"

    Controller { id: c1; name: "c1"; pages: ["list", "empty"] }

    Notice {
        visible: c1.page === "list"
        icon: "bluetooth_searching"
        tint: Theme.accent
        text: "请打开手机或播放器的蓝牙，并放在音箱旁边"
    }

    RetryState {
        name: "empty"
        visible: c1.page === "empty"
        icon: "bluetooth_disabled"
        text: "没有找到蓝牙设备"
        hint: "请确认设备的蓝牙已打开且可被发现，点此重新搜索"
    }
}
