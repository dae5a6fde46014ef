// How to make the speaker open its own Wi-Fi for the phone.
import QtQuick
import Kit

StepPage {
    title: "热点配网"
    icon: "speaker"
    badge: "wifi_tethering"
    heading: "让音箱开启热点"
    steps: ["长按音箱顶部的麦克风键约 5 秒", "听到“进入配网模式”后，再长按音量加键 3 秒", "音箱提示“热点已开启”后，点击下一步"]
    mainName: "submit"
    mainText: "下一步"
}
