// How to put a V2 unit into pairing mode.
import QtQuick
import Kit

StepPage {
    title: "配置单元"
    icon: "settings_remote"
    badge: "touch_app"
    heading: "让单元进入配网状态"
    hint: "手机需连在单元要使用的 2.4GHz Wi-Fi 上"
    steps: ["长按单元侧面的配网键约 5 秒", "听到“嘀”声后松开，指示灯开始快速闪烁", "点击“开始配置”，配置期间请不要离开本页"]
    mainName: "submit"
    mainText: "开始配置"
}
