// The app's version, whether a newer one is out, and the pages about the app and its maker.
import QtQuick
import Kit

ScrollPage {
    title: "关于系统"

    Stack {
        topPadding: Theme.gap
        spacing: Theme.smallGap

        IconDisc { icon: "home"; size: 160; solid: true; tint: Theme.accent }
        Title { text: "岚衡智能家居"; centered: true }
        Caption { name: "versionText"; horizontalAlignment: Text.AlignHCenter; text: "V1.0.0" }
    }

    RowCard {
        ListRow {
            name: "updateSystem"
            icon: "system_update"
            title: "版本更新"
            valueName: "newVersionText"
            value: "当前版本"

            Badge { name: "greenPoint"; elide: Text.ElideNone; width: 18; height: 18; tint: Theme.good; visible: false; Accessible.name: "有新版本" }
        }
        ListRow { name: "aboutApp"; icon: "info"; title: "关于岚衡" }
        ListRow { name: "aboutUs"; icon: "forum"; title: "关注我们" }
    }
}
