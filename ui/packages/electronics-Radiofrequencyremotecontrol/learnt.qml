// A key has its code.
import QtQuick
import Kit

ResultPage {
    title: "按键学习"
    backName: "back"
    mainName: "btn_ok"
    heading: "学习成功"
    hint: "现在可以用手机和语音控制这个按键了"
}
