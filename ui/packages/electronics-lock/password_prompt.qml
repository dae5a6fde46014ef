// The password that a lock's administrator, or an installer, types before the app goes on: a card over
// the screen, which says why a password was not taken.
import QtQuick
import Kit

Dialog {
    contentName: ""
    icon: "lock"
    titleName: "topbar_title"
    title: "验证密码"
    messageName: "text_label"
    message: "请输入密码"
    cancelName: "back"
    confirmName: "btn_ok"

    TextField {
        name: "text"
        icon: "password"
        prompt: "请输入密码"
        password: true
        clearable: false
        ground: Theme.page

        IconButton { name: "btn_delete"; icon: "cancel"; glyphSize: Theme.smallIconSize; tint: Theme.hint; Accessible.name: "清空" }
    }

    Note {
        name: "text_warn"
        color: Theme.fault
        centered: true
        text: "密码不正确"
    }
}
