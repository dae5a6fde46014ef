// How to put a first-generation unit into pairing mode.
import QtQuick
import Kit

StepPage {
    title: "初始化单元"
    icon: "settings_remote"
    badge: "touch_app"
    heading: "让单元进入配网状态"
    hint: "手机需连在单元要使用的 2.4GHz Wi-Fi 上"
    steps: ["长按单元上的初始化键约 5 秒", "指示灯开始快速闪烁后松开", "点击“开始配置”，配置期间请不要离开本页"]
    mainName: "submit"
    mainText: "开始配置"
}
