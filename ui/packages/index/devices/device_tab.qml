// The home's first tab: a greeting and the weather above the rooms and their devices.
import QtQuick
import Kit

RoomDevices {
    id: root

    // The store-review editions show one room, and a way to the login.
    property bool review: false
    readonly property bool missing: hardware.page === "noHub" || hardware.page === "noUnit"
    readonly property string banner: page === "normal" || (page === "addDevice" && !missing) ? hardware.page : "ok"

    component Offer: Widget {
        property alias buttonName: button.name
        property alias title: button.title

        width: Theme.stageWidth
        height: Theme.touch

        TextButton { id: button; anchors.centerIn: parent }
    }

    opaque: true
    adds: true
    stripShown: !review
    stripY: Theme.barBottom + 144
    bannerHeight: banner === "ok" ? 0 : Theme.touch + Theme.smallGap

    offers: [
        Offer { name: "com_add_centerbox_nodev"; buttonName: "btn_addCenterBox"; title: "绑定主控"; visible: hardware.page === "noHub" },
        Offer { name: "com_add_terminal_nodev"; buttonName: "btn_addTernimal"; title: "绑定单元"; visible: hardware.page === "noUnit" }
    ]

    Controller { id: hardware; name: "hardware"; pages: ["ok", "noHub", "noUnit", "hubOffline", "unitOffline"] }

    Rectangle { anchors.fill: parent; z: -1; color: Theme.page }

    TitleBar {
        backButton.name: root.review ? "n258" : ""
        backButton.icon: "account_circle"
        rightButton.name: "topbar_right"
        rightButton.icon: "add"
    }

    Headline { name: "n232"; x: Theme.margin; y: Theme.barBottom + 8; width: corner.x - x }
    Group { id: corner; name: "n238"; x: root.width - width; y: Theme.barBottom; width: 120; height: 128 }

    Group {
        name: "n230"
        // The line opens the house's address, and a finger must find it.
        property real touchMargin: 18

        Accessible.role: Accessible.Button
        Accessible.name: "住宅地址"

        x: Theme.margin
        y: Theme.barBottom + 72
        width: 320
        height: 52

        Row {
            y: 6

            Caption { text: "室外 "; visible: temperature.text !== "" }
            Caption { id: temperature; name: "temperatureText"; rightPadding: text ? Theme.smallGap : 0 }
            Caption { text: "湿度 "; visible: humidity.text !== "" }
            Caption { id: humidity; name: "humidityText" }
            Caption { text: "%"; visible: humidity.text !== "" }
            Caption { text: "暂无天气信息"; visible: temperature.text + humidity.text === "" }
        }
    }

    Item {
        y: root.bodyY

        Banner { name: "com_add_centerbox"; visible: root.banner === "noHub"; icon: "router"; title: "这一层还没有主控"; action: "去绑定" }
        Banner { name: "com_add_terminal"; visible: root.banner === "noUnit"; icon: "sensors"; title: "这个房间还没有单元"; action: "去绑定" }
        Banner { name: "com_centerbox_offline"; visible: root.banner === "hubOffline"; tint: Theme.fault; icon: "wifi_off"; title: "这一层的主控不在线"; action: "查看帮助" }
        Banner { name: "com_terminal_offline"; visible: root.banner === "unitOffline"; tint: Theme.fault; icon: "wifi_off"; title: "这个房间的单元不在线"; action: "查看帮助" }
    }
}
