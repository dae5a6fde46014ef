// Asks for consent to the privacy policy and the terms, over the login screen.
import QtQuick
import Kit

Dialog {
    hiddenBelow: 0
    icon: "verified_user"
    title: "服务协议和隐私政策"
    message: "为了让您登录并控制家中的设备，我们需要使用您的手机号、位置和设备信息。请阅读并同意："
    confirmText: "同意"
    cancelName: "cancelButton"
    cancelText: "不同意并退出"

    Row {
        TextButton { name: "fuwuButton"; title: "《服务协议》" }
        TextButton { name: "yinsiButton"; title: "《隐私政策》" }
    }
}
