// A Zigbee device did not join its hub in time.
import QtQuick
import Kit

ResultPage {
    title: "添加设备"
    success: false
    heading: "设备没有加入主控"
    hint: "请检查以下几点，然后再试一次"
    steps: ["设备已通电，并按说明进入了配对状态", "主控在线，设备离主控不超过 10 米", "设备没有被其他主控添加过，必要时先将它复位"]
    mainName: "submit"
    mainText: "返回首页"
}
