// The new password for a number whose texted code has just been accepted.
import QtQuick
import Kit

ScrollPage {
    title: "重置密码"

    Illustration { icon: "key"; height: Theme.formIllustrationHeight }
    Headline { text: "设置新密码"; centered: true }
    Note { text: "为以下手机号设置新的登录密码，不少于 8 位"; centered: true }

    TextField { name: "mobileText"; icon: "smartphone"; readOnly: true; clearable: false }
    TextField { name: "newPassword"; icon: "lock"; prompt: "请输入新密码"; password: true }
    TextField { name: "confirmPassword"; icon: "lock_reset"; prompt: "再次输入新密码"; password: true }

    PrimaryButton { name: "submit"; title: "确定" }
}
