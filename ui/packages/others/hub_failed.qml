// A hub could not be set up.
import QtQuick
import Kit

ResultPage {
    title: "配置主控"
    success: false
    heading: "主控没有连上网络"
    headingName: "error"
    hint: "请检查以下几点，然后再试一次"
    steps: ["主控已通电，指示灯在快速闪烁", "Wi-Fi 是 2.4GHz 网络，密码输入正确", "手机和主控离路由器不超过 5 米"]
    mainName: "btn_ok"
    mainText: "返回首页"
}
