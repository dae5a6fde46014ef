// The digits of a remote on a page of their own: a channel number, one digit at a time.
import QtQuick
import Kit

PanelPage {
    title: "数字键"
    rightName: ""

    Hero {
        height: 280
        icon: "dialpad"
        caption: "输入频道号码"
    }
    NumberPad { names: ["n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"] }
}
