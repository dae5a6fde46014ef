// How to put a hub into pairing mode.
import QtQuick
import Kit

StepPage {
    title: "重新配置"
    icon: "router"
    badge: "touch_app"
    heading: "重新配置主控"
    headingName: "infoTitle"
    hint: "先让主控进入配网状态"
    hintName: "infoHint"
    steps: ["找到主控背面的配网键", "长按约 5 秒，听到“嘀”声后松开", "指示灯快速闪烁后，点击“开始配置”"]
    mainName: "submit"
    mainText: "开始配置"
}
