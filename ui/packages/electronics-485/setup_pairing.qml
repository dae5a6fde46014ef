// How to put a Wi-Fi device of any model into pairing mode.
import QtQuick
import Kit

StepPage {
    title: "进行配置"
    icon: "devices_other"
    iconName: "loader_type"
    badge: "touch_app"
    heading: "让设备进入配网状态"
    steps: ["找到设备上的配网键", "长按约 5 秒后松开", "指示灯快速闪烁后，点击“开始配网”"]
    mainName: "submit"
    mainText: "开始配网"
}
