// The wait while the speaker joins the network. A bare percentage shows in the ring alone.
import QtQuick
import Kit

ProgressPage {
    id: page

    readonly property bool counting: status.text.endsWith("%")

    title: "网络连接"
    icon: "speaker"
    heading: counting ? "正在连接音箱" : status.text
    hint: "请让手机和音箱靠近路由器"
    turning: !counting
    progress.value: parseInt((status.text.match(/\d+%$/) || ["0"])[0]) || 0
    mainName: "submit"
    mainText: "完成"

    Label { id: status; name: "initStatus"; visible: false; text: "0%" }
    Notice { text: "音箱连上网络后会有语音提示，请耐心等待。" }
}
