// A V2 unit is on the network and in the cloud.
import QtQuick
import Kit

ResultPage {
    title: "配置单元"
    heading: "单元配置成功"
    hint: "单元已连接到云端，现在可以为房间添加设备了"
    mainName: "submit"
    mainText: "完成"
}
