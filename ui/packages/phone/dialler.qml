// The phone's dialler, as it rises when an app hands it a number: the number, a green key that calls it and
// a cross that goes back to the app. While it calls, a red key hangs up.
import QtQuick
import Kit

Sheet {
    id: root

    title: c1.page === "calling" ? "正在呼叫…" : "拨打电话"
    contentName: "content"
    cancelName: "cancelButton"
    blankName: "blankButton"
    spacing: Theme.gap

    Controller { id: c1; name: "c1"; pages: ["dial", "calling"] }

    Headline {
        name: "number"
        width: parent.width
        centered: true
        text: "400-000-0000"
    }
    Caption {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: c1.page === "calling" ? "模拟手机不接通电话，挂断即可回到应用" : "通过手机的电话拨出"
    }
    Item {
        width: parent.width
        height: 120

        RoundButton {
            name: "callButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: c1.page === "dial"
            icon: "call"
            tint: Theme.good
            on: true
            Accessible.name: "呼叫"
        }
        RoundButton {
            name: "hangUpButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: c1.page === "calling"
            icon: "call_end"
            tint: Theme.fault
            on: true
            Accessible.name: "挂断"
        }
    }
}
