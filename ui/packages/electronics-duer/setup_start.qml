// The first page of a DuerOS speaker's set-up. The code titles it for adding or for a new network.
import QtQuick
import Kit

StepPage {
    title: "开始添加"
    icon: "speaker"
    badge: "bluetooth"
    heading: "让小度音箱进入配网状态"
    steps: ["接通音箱电源，等待灯环亮起", "同时长按音量加和麦克风键约 5 秒", "听到“进入配网模式”后松开，打开手机蓝牙"]
    mainName: "submit"
    mainText: "下一步"
}
