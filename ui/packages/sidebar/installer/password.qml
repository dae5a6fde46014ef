// The password that keeps the installer's page to the people who install the hardware.
import QtQuick
import Kit

ScrollPage {
    title: "安装密码"
    backName: "back"
    spacing: Theme.smallGap

    Illustration { icon: "engineering"; height: Theme.formIllustrationHeight }

    SectionHeader { name: "text_label"; text: "安装密码" }

    TextField {
        name: "text"
        icon: "lock"
        prompt: "请输入安装密码"
        password: true
        clearable: false

        IconButton { name: "btn_delete"; icon: "cancel"; glyphSize: 36; tint: Theme.hint }
    }

    Group {
        width: parent.width
        height: 64

        Caption { name: "text_warn"; x: 8; width: parent.width - 2 * x; color: Theme.fault; text: "安装密码不正确" }
    }

    PrimaryButton { name: "btn_ok"; title: "进入" }
}
