// A unit could not be set up. A first-generation unit joins the Wi-Fi, one of the second generation its floor's
// hub over Zigbee; "road" says which, so that the checks fit the unit.
import QtQuick
import Kit

ResultPage {
    title: "配置单元"
    success: false
    heading: "单元没有连上网络"
    headingName: "error"
    hint: "请检查以下几点，然后再试一次"
    steps: road.page === "zigbee"
        ? ["单元已通电，指示灯在慢闪", "本层的主控在线", "单元离本层的主控不太远，中间没有厚墙"]
        : ["单元已通电，指示灯在快速闪烁", "Wi-Fi 是 2.4GHz 网络，密码输入正确", "房间里的单元离主控和路由器都不太远"]
    mainName: "btn_ok"
    mainText: "返回首页"

    Controller { id: road; name: "road"; pages: ["wifi", "zigbee"] }
}
