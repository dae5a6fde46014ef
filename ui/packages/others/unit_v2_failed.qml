// A V2 unit could not be set up.
import QtQuick
import Kit

ResultPage {
    title: "配置单元"
    success: false
    heading: "单元配置失败"
    headingName: "error"
    hint: "请检查以下几点，然后再试一次"
    steps: ["单元已通电，指示灯在快速闪烁", "Wi-Fi 是 2.4GHz 网络，密码输入正确", "手机和单元离路由器不超过 5 米"]
    mainName: "btn_ok"
    mainText: "返回首页"
}
