// The Vesk speaker could not be set up. Back starts again from its first page.
import QtQuick
import Kit

ResultPage {
    title: "音箱配网"
    success: false
    headingName: "error"
    hint: "请检查以下几点，然后返回重新配网"
    steps: ["音箱已提示“请配网”", "Wi-Fi 是 2.4GHz 网络，密码输入正确", "手机音量已调到最大，并靠近音箱"]
    mainName: "btn_ok"
    mainText: "返回首页"
}
