// How to put the speaker into pairing mode, and the two ways on from there.
import QtQuick
import Kit

StepPage {
    title: "音箱配网"
    icon: "speaker"
    badge: "touch_app"
    heading: "让音箱进入配网状态"
    steps: ["接通音箱电源，等待开机提示音", "长按顶部的麦克风键约 5 秒", "听到“进入配网模式”后松开"]
    mainName: "submit"
    mainText: "开始配网"
    secondName: "airsubmit"
    secondText: "改用热点配网"
}
