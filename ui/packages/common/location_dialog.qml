// Asks for the location permission, without which the phone hides the Wi-Fi network's name.
import QtQuick
import Kit

Dialog {
    icon: "location_on"
    title: "需要定位权限"
    message: "请在系统设置中允许使用位置信息，以便获取当前 Wi-Fi 的名称。"
    confirmText: "去开启"
    cancelName: "cancelButton"
    cancelText: "手动输入"
}
