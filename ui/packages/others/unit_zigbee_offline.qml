// A second-generation unit is offline: what to check, and registering it again.
import QtQuick
import Kit

StepPage {
    title: "单元不在线"
    icon: "settings_remote"
    badge: "wifi_off"
    heading: "控制单元不在线"
    hint: "请先检查以下几点；仍不在线时，可以重新注册单元"
    steps: ["单元已通电，指示灯亮着", "本层的主控在线", "单元和主控之间没有厚墙或金属遮挡", "长按单元上的初始化键约 5 秒，再点击“重新注册”"]
    mainName: "btn_ok"
    mainText: "重新注册"
}
