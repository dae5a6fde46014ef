// What the app is for and what it can do, a static page.
import QtQuick
import Kit

ScrollPage {
    title: "关于岚衡"

    Stack {
        topPadding: Theme.gap
        spacing: Theme.smallGap

        IconDisc { icon: "home"; size: 160; solid: true; tint: Theme.accent }
        Title { text: "岚衡智能家居"; centered: true }
        Note { text: "让家更懂你"; centered: true }
    }

    Card {
        Paragraph {
            text: "岚衡智能家居把家中的灯光、窗帘、空调、门锁和音箱连在一起。在手机上就能看到每个房间的情况，"
                + "随时开关设备；也可以设置定时和场景，让回家、离家、起床和入睡时的设备自己动起来。"
        }
        Paragraph { text: "主控和单元装好后，添加设备只需几步，家人也可以一起管理这个家。" }
    }

    Caption { horizontalAlignment: Text.AlignHCenter; text: "© 岚衡科技 版权所有" }
}
