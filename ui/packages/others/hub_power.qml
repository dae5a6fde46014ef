// Adding a hub: where to put it.
import QtQuick
import Kit

StepPage {
    title: "添加主控"
    icon: "router"
    badge: "power"
    heading: "给主控接通电源"
    hint: "每个楼层只需要一台主控"
    steps: ["把主控放在本层居中、不被遮挡的位置", "插上电源，等待指示灯亮起", "让手机和主控都靠近路由器"]
    mainName: "submit"
}
