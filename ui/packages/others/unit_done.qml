// A unit is on the network.
import QtQuick
import Kit

ResultPage {
    title: "配置单元"
    heading: "单元配置成功"
    hint: "现在可以为房间添加设备了"
    mainName: "submit"
    mainText: "完成"
}
