// The wait while a V2 unit joins the network and the cloud.
import QtQuick
import Kit

ProgressPage {
    title: "配置单元"
    icon: "settings_remote"
    heading: "正在配置设备网络......"
    headingName: "initStatus"
    hint: "请让手机和单元靠近路由器"
    mainName: "initButton"
    mainText: "请稍候"
    mainButton.enabled: false

    Notice { text: "配置需要一到两分钟。完成前请不要断开单元的电源，也不要切换手机的网络。" }
}
