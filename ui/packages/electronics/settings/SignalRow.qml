// How well the device hears its Wi-Fi: five bars, and a word for them.
import QtQuick
import Kit

RowFace {
    id: root

    readonly property var _bars: ["signal_wifi_0_bar", "signal_wifi_bad", "network_wifi_1_bar",
        "network_wifi_2_bar", "network_wifi_3_bar", "signal_wifi_4_bar"]
    readonly property var _tints: [Theme.off, Theme.fault, Theme.fault, Theme.light, Theme.good, Theme.good]

    name: "signalRow"
    width: parent?.width ?? Theme.contentWidth
    height: Theme.rowHeight
    icon: "wifi"
    title: "信号强度"
    valueName: "n105"
    divided: Positioner.index > 0

    Widget {
        name: "n104"
        width: Theme.smallIconSize
        height: Theme.smallIconSize

        Controller { id: bars; name: "c1"; count: 6 }
        Icon {
            anchors.centerIn: parent
            icon: root._bars[bars.index] ?? ""
            size: Theme.smallIconSize
            color: root._tints[bars.index] ?? Theme.off
        }
    }
}
