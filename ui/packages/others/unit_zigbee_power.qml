// A second-generation unit: where to put it.
import QtQuick
import Kit

StepPage {
    title: "添加单元"
    icon: "settings_remote"
    badge: "power"
    heading: "给单元接通电源"
    hint: "这种单元通过 Zigbee 连接本层的主控，不需要 Wi-Fi"
    steps: ["把单元放在房间中央，离主控不要太远", "插上电源，等待指示灯亮起", "确认本层的主控在线"]
    mainName: "submit"
}
