// Asks for a password.
import QtQuick
import Kit

Dialog {
    title: "请输入密码"
    messageName: ""

    TextField {
        name: "messageText"
        icon: "lock"
        prompt: "密码"
        password: true
        ground: Theme.page
    }
}
