// Adding a hub on a cable: the cable.
import QtQuick
import Kit

StepPage {
    title: "添加主控"
    icon: "router"
    badge: "lan"
    heading: "用网线连接主控和路由器"
    hint: "主控通过网线上网，不需要 Wi-Fi 密码"
    steps: ["网线一端插入主控的网口", "另一端插入路由器的 LAN 口（不是 WAN 口）", "网口指示灯亮起后，点击“下一步”"]
    mainName: "submit"
}
