// The DuerOS speaker could not be set up; the reason stands in the heading.
import QtQuick
import Kit

ResultPage {
    title: "音箱配网"
    success: false
    headingName: "error"
    heading: "配网失败"
    hint: "请检查以下几点，然后返回重新配网"
    steps: ["音箱已提示“进入配网模式”", "Wi-Fi 是 2.4GHz 网络，密码输入正确", "手机蓝牙已打开，并靠近音箱"]
    mainName: "btn_ok"
    mainText: "返回首页"
}
