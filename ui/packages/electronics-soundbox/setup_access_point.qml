// Takes the phone to the speaker's own Wi-Fi and back, one step at a press, with a wait before each press.
import QtQuick
import Kit

StepPage {
    title: "热点配网"
    icon: "speaker"
    peer: "smartphone"
    illustration.height: Theme.illustrationHeight
    heading: "按提示切换手机的 Wi-Fi"
    mainName: "submit"
    mainText: "下一步"

    Card {
        Paragraph {
            name: "hintText"
            centered: true
            lineHeight: 1.3
            font.pixelSize: Theme.noteSize
            text: "请在手机的 Wi-Fi 设置里连接音箱的热点，\n连接完成后返回 APP"
        }
    }

    Note { name: "countText"; visible: text !== ""; centered: true }
}
