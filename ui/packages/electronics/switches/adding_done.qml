// A wall switch panel was added and paired with the floor's hub.
import QtQuick
import Kit

ResultPage {
    title: "添加开关面板"
    heading: "开关面板已添加"
    hint: "现在可以在首页找到它，给它的按键起名字、绑定要控制的灯"
    mainName: "submit"
    mainText: "完成"

    Controller { id: c1; name: "c1"; pages: ["开关", "开关-1开", "开关-2开", "开关-3开"] }

    PlateGlyph { keys: c1.index }
}
