// The first step of setting up a Wi-Fi device.
import QtQuick
import Kit

StepPage {
    icon: "devices_other"
    iconName: "loader_type"
    badge: "power"
    heading: "给设备接通电源"
    steps: ["按说明书装好设备", "接通电源，等待指示灯亮起", "让手机和设备都靠近路由器"]
    mainName: "submit"
}
