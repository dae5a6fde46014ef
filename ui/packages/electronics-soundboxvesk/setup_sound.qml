// How the phone tells the speaker the network by sound: loud, and close by.
import QtQuick
import Kit

StepPage {
    title: "声波配网"
    icon: "speaker"
    peer: "smartphone"
    badge: "graphic_eq"
    heading: "让音箱听见手机"
    steps: ["长按音箱顶部的麦克风键，听到“请配网”后松开", "把手机音量调到最大", "让手机靠近音箱，保持安静直到配网完成"]
    mainName: "submit"
    mainText: "开始配网"
}
