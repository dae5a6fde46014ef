// The tab bar, the place for the chosen tab's page, and the menu button over that page's title bar.
import QtQuick
import Kit

Widget {
    id: root

    width: Theme.stageWidth
    height: Theme.stageHeight + Theme.statusBar

    Rectangle { anchors.fill: parent; color: Theme.page }

    Group {
        name: "middleBlankContent"
        width: root.width
        height: root.height - (bar.shown ? bar.height : 0)
        clip: true
    }

    BarButton {
        name: "topbar_left"
        x: 10
        y: Theme.barBottom - Theme.touch - 4
        icon: "menu"

        // Something new waits in the drawer.
        Badge { name: "greenPoint"; elide: Text.ElideNone; width: 18; height: 18; x: parent.width - 28; y: 18; tint: Theme.good; visible: false }
    }

    TabBar {
        id: bar

        // Unlike `visible`, it stays as it is while the whole screen is hidden.
        property bool shown: true

        backgroundName: "n138"
        name: "tabBar"
        visible: shown

        TabBarItem { name: "tab_1"; icon: "home"; title: "设备" }
        TabBarItem { name: "tab_2"; icon: "schedule"; title: "定时" }
        TabBarItem { name: "tab_3"; icon: "mic"; raised: true }

        TabBarItem {
            name: "tab_4"
            icon: fourth.page === "shop" ? "storefront" : "bolt"
            title: fourth.page === "shop" ? "商城" : "指令"

            Controller { id: fourth; name: "c1"; pages: ["tab", "shop"] }
        }

        TabBarItem { name: "tab_5"; icon: "person"; title: "我的" }
    }
}
