// A reading compared with a number: higher, equal or lower, and the number itself.
import QtQuick
import Kit

FormPage {
    title: "设置条件"
    titleName: "topbar_title"
    backName: "back_btn"
    mainName: "n36"
    mainText: "确定"

    Caption { text: "当读数满足下面的条件时，技能开始执行" }

    Card {
        width: parent.width

        // What the number is, and in which unit.
        Caption { name: "n33"; visible: text !== "" }

        Row {
            spacing: Theme.gap

            Select { name: "cbxFrequency"; anchors.verticalCenter: parent.verticalCenter; title: "高于" }

            TextField {
                name: "n32"
                width: 280
                anchors.verticalCenter: parent.verticalCenter
                ground: Theme.page
                prompt: "输入数值"
            }

            IconButton {
                name: "n35"
                anchors.verticalCenter: parent.verticalCenter
                icon: "restart_alt"
                title: "清零"
                tint: Theme.off
            }
        }
    }
}
