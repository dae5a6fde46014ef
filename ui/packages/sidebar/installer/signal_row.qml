// A V2 unit or a radio bridge on the installer's page: where it stands, and how well it hears its Wi-Fi.
import QtQuick
import Kit

Widget {
    id: row

    readonly property var bars: ["signal_wifi_0_bar", "signal_wifi_bad", "network_wifi_1_bar",
        "network_wifi_2_bar", "network_wifi_3_bar", "signal_wifi_4_bar"]
    readonly property var tints: [Theme.off, Theme.fault, Theme.fault, Theme.light, Theme.good, Theme.good]

    width: Theme.contentWidth
    height: Theme.rowHeight

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.card }

    RowFace {
        anchors.fill: parent
        iconName: "icon"
        icon: "icon:settings_input_antenna/accent"
        disc: true
        titleName: "text_tag"
        valueName: "n73"

        Widget {
            name: "n74"
            width: Theme.smallIconSize
            height: Theme.smallIconSize

            Controller { id: bars; name: "c1"; count: 6 }
            Icon {
                anchors.centerIn: parent
                icon: row.bars[bars.index] ?? ""
                size: Theme.smallIconSize
                color: row.tints[bars.index] ?? Theme.off
            }
        }
    }
}
