// No code came, or none that could be used.
import QtQuick
import Kit

ResultPage {
    title: "按键学习"
    backName: "back"
    mainName: "btn_ok"
    mainText: "返回按键列表"
    success: false
    heading: "学习失败"
    hintName: "errorMsg"
    hint: "没有收到遥控器的信号"
    steps: ["确认遥控器有电，并把它拿近一些", "射频遥控器请核对所选的频率", "返回上一页，可以重新学习"]
}
