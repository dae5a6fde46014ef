// A DuerOS speaker: it is driven by voice, and its skills open in the phone's DuerOS app.
import QtQuick
import Kit

PanelPage {
    Hero { icon: "speaker"; tint: Theme.accent; on: true; caption: "小度音箱" }

    Card {
        Title { text: "对音箱说" }
        Paragraph { text: "“小度小度，打开客厅的灯”" }
        Paragraph { text: "“小度小度，把空调调到二十六度”" }
        Note { text: "音箱会控制家里已添加的设备，设备名称以 App 中的为准" }
    }

    PrimaryButton { name: "submit"; icon: "apps"; title: "小度技能" }
}
