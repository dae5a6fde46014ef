// Adding a wall switch panel: the wait until the floor's hub has paired it.
import QtQuick
import Kit

ProgressPage {
    title: "添加开关面板"
    icon: "toggle_on"
    tint: Theme.light
    heading: "正在连接开关面板"
    hint: "主控正在和面板配对，最多需要一分钟"
    // The explanation stays on a short screen without scrolling.
    spacing: 32
    minScale: 0.8

    Controller { id: c1; name: "c1"; pages: ["开关", "开关-1开", "开关-2开", "开关-3开"] }

    PlateGlyph { keys: c1.index }
    Group {
        name: "svInfo"
        width: parent.width
        height: steps.height

        Steps {
            id: steps

            width: parent.width
            steps: ["给面板通电，面板上的指示灯会亮起", "长按面板上任意一个按键约 5 秒，直到指示灯快速闪烁", "请让面板和主控保持在 10 米以内"]
        }
    }
}
