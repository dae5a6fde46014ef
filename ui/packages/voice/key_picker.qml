// The keys of one switch panel, to choose the key that a light follows.
import QtQuick
import Kit

ListPage {
    title: "选择按键"
    backName: "backButton"
    listName: "n259"
    row: "ui://voice/通用选择二级界面"
    emptyIcon: "toggle_off"
    emptyText: "正在读取开关的按键…"

    Note { text: "选择要控制这盏灯的开关按键" }
}
