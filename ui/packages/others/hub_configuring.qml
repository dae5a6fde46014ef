// The wait while a hub joins the network.
import QtQuick
import Kit

ProgressPage {
    title: "配置主控"
    icon: "router"
    heading: "正在配置中......"
    headingName: "initStatus"
    hint: "请让手机和主控靠近路由器"
    mainName: "initButton"
    mainText: "请稍候"
    mainButton.enabled: false

    Notice { text: "通常不到一分钟。完成前请不要断开主控的电源，也不要切换手机的网络。" }
}
