// A Wi-Fi device is online.
import QtQuick
import Kit

ResultPage {
    title: "配置设备"
    icon: "devices_other"
    iconName: "loader_type"
    badge: "check"
    illustration.solid: false
    illustration.height: 380
    heading: "配网成功"
    hint: "设备已经上线，现在可以在首页控制它了"
    mainName: "submit"
}
