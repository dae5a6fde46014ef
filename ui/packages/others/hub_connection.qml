// How the hub reaches the home network.
import QtQuick
import Kit

StepPage {
    title: "选择网络连接"
    icon: "router"
    badge: "lan"
    heading: "主控怎样连接家里的网络？"
    hint: "有网线接口的主控两种方式都可以，网线连接更稳定"
    steps: ["网线连接：用网线把主控接到路由器的 LAN 口，无需输入 Wi-Fi 密码", "Wi-Fi 连接：主控通过 2.4GHz Wi-Fi 上网，需要输入 Wi-Fi 密码"]
    mainName: "btnWifi"
    mainText: "Wi-Fi 连接"
    secondName: "btnOnline"
    secondText: "网线连接"
}
