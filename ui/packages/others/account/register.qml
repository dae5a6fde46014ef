// A new account: the number and its texted code, a password twice, and consent to the policy.
import QtQuick
import Kit

ScrollPage {
    title: "注册账号"

    Controller { id: wait; name: "wait"; pages: ["ready", "waiting"] }

    Block {
        name: "com_content"

        Note { text: "用手机号注册，即可在这台手机上管理您的家" }

        PhoneField { clearName: "clear" }

        CodeField { name: "vaildCode"; waiting: wait.page === "waiting"; sendName: "sendCode"; sendText: "获取验证码" }

        TextField { name: "password"; icon: "lock"; prompt: "设置密码，不少于 8 位"; password: true }
        TextField { name: "confirmPassword"; icon: "lock_reset"; prompt: "再次输入密码"; password: true }

        Widget {
            name: "policy"
            width: parent.width
            height: Theme.touch

            // One sentence: the link follows the words with no gap beyond the bracket's own.
            Check { id: agree; name: "agreeButton"; checkable: false; anchors.verticalCenter: parent.verticalCenter }
            TextButton {
                id: consent

                name: "title"
                x: agree.width - 8
                anchors.verticalCenter: parent.verticalCenter
                title: "我已阅读并同意"
                tint: Theme.secondary
            }
            TextButton { name: "link"; x: consent.x + consent.width - 56; anchors.verticalCenter: parent.verticalCenter; title: "《隐私政策》" }
        }

        PrimaryButton { name: "submit"; title: "注册" }
    }
}
