// The DuerOS speakers that the phone's Bluetooth finds nearby: a tap on one sets it up. When none is found,
// a tap on the notice searches again.
import QtQuick
import Kit

ListPage {
    title: "选择音箱"
    backName: "back_btn"
    row: "ui://common/选择蓝牙文字按钮"

    Controller { id: c1; name: "c1"; pages: ["searching", "list", "empty"] }

    Notice {
        visible: c1.page !== "empty"
        icon: "bluetooth_searching"
        tint: Theme.accent
        text: c1.page === "searching" ? "正在搜索附近的小度音箱，请让手机靠近音箱" : "请选择要配网的音箱"
    }

    RetryState {
        name: "empty"
        visible: c1.page === "empty"
        icon: "bluetooth_disabled"
        text: "没有找到小度音箱"
        hint: "请确认音箱已进入配网模式、手机蓝牙已打开，点此重新搜索"
    }
}
