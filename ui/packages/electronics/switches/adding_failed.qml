// A wall switch panel could not be paired with the floor's hub.
import QtQuick
import Kit

ResultPage {
    title: "添加开关面板"
    success: false
    heading: "面板没有连上主控"
    hint: "请检查以下几点，然后返回再试一次"
    steps: ["主控在线，并且和面板在同一层楼", "面板已通电，长按按键后指示灯在快速闪烁", "面板离主控不超过 10 米"]
    mainName: "submit"
    mainText: "返回首页"
    // The panel's picture stays clear of the button on a short screen.
    minScale: 0.85

    Controller { id: c1; name: "c1"; pages: ["开关", "开关-1开", "开关-2开", "开关-3开"] }

    PlateGlyph { keys: c1.index }
}
