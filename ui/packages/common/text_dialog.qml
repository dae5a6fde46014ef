// Takes the text that a device is to speak.
import QtQuick
import Kit

Dialog {
    contentName: ""
    title: "要播报的内容"
    confirmName: "n62"

    TextBox { name: "msgTextField"; ground: Theme.page; minHeight: 220; prompt: "例如：欢迎回家" }
}
