// One hub or control unit: its network, signal and versions, and the keys that reset, unbind or bind it.
import QtQuick
import Kit

ScrollPage {
    title: "设备详情"
    footer: Column {
        width: parent.width
        spacing: Theme.smallGap

        PrimaryButton { name: "btn_reset"; title: "重新配网"; visible: c1.page === "normal" }
        DangerButton { name: "btn_del"; title: "解绑"; visible: c1.page === "normal" }
        PrimaryButton { name: "btn_add"; title: "绑定"; visible: c1.page === "add" }
        SecondaryButton { name: "clearCenterbox"; title: "清除主控数据"; visible: false }
    }

    Controller { id: c1; name: "c1"; pages: ["normal", "add"] }
    Controller { id: c2; name: "c2"; pages: ["show", "hide"] }

    HouseHeading {
        name: "com_type"

        Badge { name: "n44"; visible: false }
    }

    RowCard {
        visible: c1.page === "normal"

        FormRow {
            icon: "wifi"
            title: "Wi-Fi 网络"
            valueName: "text_wifi"
            value: "--"
            visible: c2.page === "show"
        }
        FormRow {
            id: signalRow

            icon: "network_check"
            title: "信号强度"
            valueName: "n69"
            value: ""
            // A unit without a grade shows no signal at all.
            visible: signalRow.value !== "" && c2.page === "show"

            Widget {
                id: signal

                readonly property var bars: ["signal_wifi_0_bar", "signal_wifi_bad", "network_wifi_1_bar",
                    "network_wifi_2_bar", "network_wifi_3_bar", "signal_wifi_4_bar"]
                readonly property var tints: [Theme.off, Theme.fault, Theme.fault, Theme.light, Theme.good,
                    Theme.good]

                name: "n71"
                width: Theme.smallIconSize
                height: Theme.smallIconSize

                Controller { id: bars; name: "c1"; count: 6 }
                Icon {
                    anchors.centerIn: parent
                    icon: signal.bars[bars.index] ?? ""
                    size: Theme.smallIconSize
                    color: signal.tints[bars.index] ?? Theme.off
                }
            }
        }
        VersionButton { name: "n66"; pointName: "n9" }
        VersionButton { name: "n67"; pointName: "n10" }
    }

    Notice {
        visible: c1.page === "normal" && c2.page === "hide"
        icon: "info"
        text: "这台控制单元经 Zigbee 连接本楼层的主控，没有自己的 Wi-Fi。不在线时，可点下方“重新配网”查看处理办法。"
    }

    EmptyState {
        visible: c1.page === "add"
        icon: "link_off"
        text: "尚未绑定"
        hint: "扫描设备上的二维码即可绑定"
    }
}
