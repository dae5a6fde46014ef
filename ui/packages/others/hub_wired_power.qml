// Adding a hub on a cable: where to put it.
import QtQuick
import Kit

StepPage {
    title: "添加主控"
    icon: "router"
    badge: "power"
    heading: "给主控接通电源"
    hint: "每个楼层只需要一台主控"
    steps: ["把主控放在路由器附近、网线够得着的位置", "插上电源，等待指示灯亮起"]
    mainName: "submit"

    footer: TextButton { name: "com_reset"; title: "主控以前配置过？先复位" }
}
