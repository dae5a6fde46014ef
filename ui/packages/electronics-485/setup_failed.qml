// A Wi-Fi device could not be set up.
import QtQuick
import Kit

StepPage {
    title: "配置设备"
    icon: "devices_other"
    iconName: "loader_type"
    tint: Theme.fault
    badge: "priority_high"
    illustration.height: Theme.stepIllustrationHeight
    heading: "设备配置网络失败"
    headingName: "error"
    steps: ["设备已通电，并处于配网状态", "Wi-Fi 是 2.4GHz 网络，密码输入正确", "手机和设备离路由器不超过 5 米"]
    mainName: "btn_ok"
    mainText: "重试"
    secondName: "n45"
    secondText: "改用热点配网"

    TextButton { name: "checkPassword"; visible: !typed.visible; title: "查看输入的 Wi-Fi 密码" }
    Note { id: typed; name: "password"; centered: true; text: "网络：{1}\n密码：{2}" }
}
