// The older page of a fan's extra keys: a board of nine key places, which the keys it learns fill.
import QtQuick
import Kit

PanelPage {
    id: page

    title: "更多按键"

    Notice {
        icon: "info_outline"
        text: "学习遥控器上的其他按键后，可以在风扇的控制页里使用"
    }
    KeyList {
        name: "n121"
        height: page.room - 160
        row: "ui://common/空白按键"
    }
}
