// Proving a number by a texted code, before a new password may be set for it.
import QtQuick
import Kit

ScrollPage {
    title: "忘记密码"

    Controller { id: wait; name: "wait"; pages: ["ready", "waiting"] }

    Illustration { icon: "phonelink_lock"; height: Theme.formIllustrationHeight }
    Note { text: "输入注册时使用的手机号，我们会发送一条校验码短信"; centered: true }

    PhoneField { clearName: "clearButton" }

    TextField {
        name: "vaildCode"
        icon: "sms"
        prompt: "请输入校验码"
        numeric: true

        Button {
            name: "sendCodeButton"
            width: code.implicitWidth + 32
            height: 64
            touchMargin: (Theme.touch - height) / 2

            Label {
                id: code
                name: "code"
                anchors.centerIn: parent
                text: "发送校验码"
                color: Theme.press(wait.page === "waiting" ? Theme.hint : Theme.accent, parent.pressed)
            }
        }
    }

    PrimaryButton { name: "submitButton"; title: "下一步" }
}
