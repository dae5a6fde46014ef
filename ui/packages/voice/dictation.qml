// A sentence for an automation to say to the assistant, dictated or typed.
import QtQuick
import Kit

ScrollPage {
    id: page

    title: "说一句话"
    backName: "n35"
    mainName: "confirmButton"

    TextBox { name: "msgTextField"; prompt: "按住下方按钮说话，或在这里输入\n例如：打开空调"; maximumLength: 200 }
    Notice { text: "执行到这一步时，效果和您亲口对助手说这句话一样。" }

    footer: [
        WaveMeter { name: "wave" },
        RoundButton {
            name: "n60"
            size: Theme.bigKeySize
            icon: "mic"
            title: pressed ? "松开结束" : "按住说话"
            tint: Theme.accent
            on: pressed
            sound: false
        }
    ]
}
