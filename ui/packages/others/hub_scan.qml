// Before the scan of a hub's code.
import QtQuick
import Kit

StepPage {
    title: "扫描主控"
    icon: "router"
    badge: "qr_code_scanner"
    heading: "扫描主控上的二维码"
    hint: "二维码贴在主控的背面或底部"
    steps: ["把主控翻过来，找到二维码标签", "点击“扫一扫”，让二维码完整落在取景框内", "光线太暗时请打开手电筒"]
    mainName: "submit"
    mainText: "扫一扫"
}
