// A second-generation unit has joined its hub.
import QtQuick
import Kit

ResultPage {
    title: "配置单元"
    heading: "单元配置成功"
    hint: "单元已加入主控的网络，现在可以为房间添加设备了"
    mainName: "submit"
    mainText: "完成"
}
