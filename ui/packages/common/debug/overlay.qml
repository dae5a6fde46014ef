// The debug overlay over every screen: a small key in the title bar that opens the debug tools.
import QtQuick
import Kit

Group {
    id: root

    width: Theme.stageWidth
    height: Theme.stageHeight

    SecondaryButton {
        name: "debugButton"
        x: 104
        y: (128 - height) / 2
        small: true
        icon: "bug_report"
        title: "调试"
        touchMargin: 12
    }

    // Dims the screen under the open tools, so that the card reads as lying over it.
    Box {
        y: 128
        width: root.width
        height: root.height - y
        color: Theme.scrim
        visible: tools.visible
    }

    Card {
        id: tools

        name: "buttons"
        x: Theme.margin
        y: 128 + Theme.smallGap
        width: Theme.contentWidth
        spacing: Theme.smallGap

        Caption { text: "调试工具" }
        Cells {
            columns: 3
            SecondaryButton { name: "error"; small: true; icon: "error_outline"; title: "错误" }
            SecondaryButton { name: "netmsg"; small: true; icon: "swap_vert"; title: "网络" }
            SecondaryButton { name: "userInfo"; small: true; icon: "person_outline"; title: "用户" }
            SecondaryButton { name: "serverurl"; small: true; icon: "dns"; title: "服务器" }
            SecondaryButton { name: "close"; small: true; icon: "close"; title: "关闭" }
        }
        Caption { text: "手机检查（结果记入网络记录）" }
        Cells {
            columns: 3
            SecondaryButton { name: "test1"; small: true; title: "定位开关" }
            SecondaryButton { name: "test2"; small: true; title: "应用设置" }
            SecondaryButton { name: "test3"; small: true; title: "Wi-Fi设置" }
            SecondaryButton { name: "test4"; small: true; title: "Wi-Fi频段" }
            SecondaryButton { name: "test5"; small: true; title: "Wi-Fi连接" }
        }
    }
}
