// A password with which a visitor opens the lock once.
import QtQuick
import Kit

ScrollPage {
    title: "动态密码"
    backName: "back"

    Illustration { icon: "pin"; tint: Theme.openings; height: Theme.formIllustrationHeight }

    Card {
        Figure { valueName: "password"; value: ""; captionName: "text_state"; caption: "正在获取动态密码…"; color: Theme.openings; size: Theme.figureSize * 1.5 }
    }

    Note { text: "请将此密码告知访客，在门锁键盘上输入后按 # 键即可开门。密码只能使用一次，用后即失效。"; centered: true }
}
