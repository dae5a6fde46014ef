// What to try when a device cannot be reached: set up its network again, or tell us about it.
import QtQuick
import Kit

ScrollPage {
    title: "故障分析"

    Controller { id: c1; name: "c1"; pages: ["wifi", "radio"] }

    Illustration { icon: c1.page === "wifi" ? "wifi_off" : "sensors_off"; tint: Theme.fault; height: Theme.illustrationHeight }
    Headline { text: "设备连接不上"; centered: true }

    Steps {
        visible: c1.page === "wifi"
        steps: ["确认设备已通电，指示灯正常", "确认家里的路由器工作正常，且设备离路由器不太远", "如果路由器的名称或密码改过，请重新配置网络"]
    }
    PrimaryButton { name: "resetWifi"; visible: c1.page === "wifi"; title: "重新配置网络" }

    Steps {
        visible: c1.page === "radio"
        steps: ["确认设备已通电", "确认设备所在房间的主控和单元在线", "把设备移近主控或单元，或重新配对"]
    }
    PrimaryButton { name: "resetRadio"; visible: c1.page === "radio"; title: "重新配对" }

    SecondaryButton { name: "feedbackButton"; title: "反馈问题"; icon: "feedback" }
}
