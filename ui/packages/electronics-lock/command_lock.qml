// A lock that takes a raw command: the command as typed, and the key that sends it.
import QtQuick
import Kit

PanelPage {
    title: "智能门锁"

    Illustration { icon: "terminal"; tint: Theme.openings; height: Theme.illustrationHeight }

    Card {
        Label { text: "门锁命令" }
        TextField { name: "text_name"; icon: "code"; prompt: "请输入要发送给门锁的命令"; ground: Theme.page }
        Note { text: "命令将原样发送给门锁，请按门锁说明书填写。" }
    }

    PrimaryButton { name: "btn_ok"; icon: "send"; title: "发送命令" }
}
