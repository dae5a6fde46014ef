// While the shell tells the DuerOS speaker the network, and then while the server registers it.
import QtQuick
import Kit

ProgressPage {
    title: "网络连接"
    icon: "speaker"
    heading: c1.page === "configured" ? "正在登记音箱" : "正在把网络告诉音箱"
    hint: "请让手机靠近音箱，不要关闭蓝牙"
    progress.value: parseInt(status.text) || 0
    turning: status.text === ""

    Controller { id: c1; name: "c1"; pages: ["configuring", "configured"] }
    Label { id: status; name: "initStatus"; visible: false; text: "" }
    Notice { text: "音箱连上网络后会有语音提示，整个过程约需 1 分钟。" }
}
