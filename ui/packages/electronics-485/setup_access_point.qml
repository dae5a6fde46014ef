// Takes the phone to a device's own network and back.
import QtQuick
import Kit

StepPage {
    title: "热点配网"
    peer: "smartphone"
    icon: step.page === "return" ? "router" : "wifi_tethering"
    illustration.height: Theme.illustrationHeight
    heading: ["连接设备的热点", "正在把网络告诉设备", "回到家里的 Wi-Fi"][step.index]
    mainName: "submit"
    footer: TextButton { name: "nextstep"; title: "我已连接，继续下一步" }

    Controller { id: step; name: "step"; pages: ["join", "send", "return"] }

    Card {
        Spinner { visible: step.page === "send"; size: 64 }
        Paragraph { name: "n3"; centered: true; lineHeight: 1.3; font.pixelSize: Theme.noteSize }
    }

    Note { name: "error"; visible: text !== ""; centered: true; color: Theme.fault }
    StepDots { count: 3; index: step.index }
}
