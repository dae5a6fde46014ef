// Trying one code set after another.
import QtQuick
import Kit

ScrollPage {
    id: root

    readonly property bool testing: c1.page === "testing"

    title: "匹配遥控器"
    mainName: "btn_ok"
    mainText: "有反应，就用这套"
    mainButton.visible: testing
    secondName: "btn_next"
    secondText: "没反应，试下一套"
    secondButton.visible: testing

    Controller { id: c1; name: "c1"; pages: ["waiting", "testing", "empty", "unsupported"] }

    Block {
        name: "n30"

        Illustration {
            id: picture

            icon: "settings_remote"
            tint: c1.index > 1 ? Theme.off : Theme.accent
            solid: sending.playing
        }

        Motion {
            id: sending

            name: "t0"

            SequentialAnimation {
                loops: 2

                NumberAnimation { target: picture; property: "scale"; to: 1.08; duration: 375; easing.type: Easing.OutSine }
                NumberAnimation { target: picture; property: "scale"; to: 1; duration: 375; easing.type: Easing.InSine }
            }
        }
    }

    Stack {
        spacing: 8

        Title {
            centered: true
            text: ["还没有取得遥控方案", "设备有反应吗？", "暂无该品牌的遥控方案", "当前控制单元不支持此设备"][c1.index]
        }

        Note {
            centered: true
            text: ["如果长时间没有结果，请返回重试", "已发送一条测试指令，请留意设备是否开机或关机",
                   "请返回，换一个相近的品牌试试", "请在装有第二代控制单元的房间中添加"][c1.index]
        }
    }

    Notice { textName: "progress"; icon: "sensors"; visible: root.testing }
}
