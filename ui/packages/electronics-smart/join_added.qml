// A Zigbee device has joined its hub.
import QtQuick
import Kit

ResultPage {
    title: "添加设备"
    success: true
    heading: "设备添加成功"
    hint: "设备已加入主控，可在房间的设备列表中控制它"
    mainName: "submit"
    mainText: "完成"
}
