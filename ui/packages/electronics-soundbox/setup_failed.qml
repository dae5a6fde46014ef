// The speaker could not be set up.
import QtQuick
import Kit

ResultPage {
    title: "音箱配网"
    success: false
    headingName: "error"
    hint: "请检查以下几点，然后再试一次"
    steps: ["音箱已提示“进入配网模式”", "Wi-Fi 是 2.4GHz 网络，密码输入正确", "手机和音箱离路由器不超过 5 米"]
    mainName: "tryAgain"
    secondName: "btn_ok"
    secondText: "返回首页"
}
