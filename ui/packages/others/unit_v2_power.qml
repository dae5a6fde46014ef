// Adding a V2 unit: where to put it.
import QtQuick
import Kit

StepPage {
    title: "添加单元"
    icon: "settings_remote"
    badge: "power"
    heading: "给单元接通电源"
    hint: "每个房间只需要一台单元；楼层还没有主控时，第一台单元会兼做主控"
    steps: ["把单元放在房间中央、不被遮挡的位置", "插上电源，等待指示灯亮起", "让手机和单元都靠近路由器"]
    mainName: "submit"
}
