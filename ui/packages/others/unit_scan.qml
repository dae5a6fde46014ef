// Before the scan of a unit's code.
import QtQuick
import Kit

StepPage {
    title: "扫描单元"
    icon: "settings_remote"
    badge: "qr_code_scanner"
    heading: "扫描单元上的二维码"
    hint: "二维码贴在单元的背面"
    steps: ["取下单元或翻到背面，找到二维码标签", "点击“扫一扫”，让二维码完整落在取景框内", "光线太暗时请打开手电筒"]
    mainName: "submit"
    mainText: "扫一扫"
}
