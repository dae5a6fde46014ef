// How to let a second-generation unit join its hub.
import QtQuick
import Kit

StepPage {
    title: "初始化单元"
    icon: "settings_remote"
    badge: "touch_app"
    heading: "让单元进入入网状态"
    hint: "单元会自动加入本层主控的 Zigbee 网络"
    steps: ["长按单元上的初始化键约 5 秒", "指示灯开始慢闪后松开", "点击“开始配置”，配置期间请不要离开本页"]
    mainName: "submit"
    mainText: "开始配置"
}
