// The older page of a projector's extra keys: a board of nine key places.
import QtQuick
import Kit

PanelPage {
    id: page

    title: "投影仪"

    Notice {
        icon: "info_outline"
        text: "学习遥控器上的其他按键后，可以在投影仪的控制页里使用"
    }
    KeyList {
        name: "list"
        height: page.room - 160
        row: "ui://common/空白按键"
    }
}
