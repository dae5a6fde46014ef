// A new password, given the old one.
import QtQuick
import Kit

ScrollPage {
    title: "修改密码"

    Illustration { icon: "lock_reset"; height: Theme.formIllustrationHeight }
    Note { text: "新密码不少于 8 个字符，修改后请用新密码登录"; centered: true }

    TextField { name: "oldpassword"; icon: "lock_open"; prompt: "请输入原密码"; password: true }
    TextField { name: "newpassword1"; icon: "lock"; prompt: "请输入新密码"; password: true }
    TextField { name: "newpassword2"; icon: "lock_reset"; prompt: "再次输入新密码"; password: true }

    PrimaryButton { name: "submit"; title: "确定" }
}
