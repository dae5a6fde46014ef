// The older remote of a television. Its keys reach the set-top box behind the television, so until one is
// added a notice asks for it; power and the extra keys work regardless.
import QtQuick
import Kit

RemotePage {
    id: page

    title: "电视"

    Controller { id: c1; name: "c1"; pages: ["keys", "extra"] }

    Motion {
        name: "enter"

        NumberAnimation { target: board; property: "opacity"; from: 0.5; to: 1; duration: 300 }
    }
    Motion {
        name: "open"

        NumberAnimation { target: board; property: "scale"; from: 0.96; to: 1; duration: 300; easing.type: Easing.OutBack }
    }
    Motion {
        name: "close"

        NumberAnimation { target: board; property: "opacity"; to: 0.7; duration: Theme.quick }
        NumberAnimation { target: board; property: "opacity"; to: 1; duration: Theme.quick }
    }

    Group {
        name: "noSetTopBoxGroup"
        visible: c1.page === "keys"
        width: parent.width
        height: visible ? notice.height : 0

        Notice {
            id: notice

            icon: "settings_input_hdmi"
            text: "电视的按键要通过机顶盒发送，先为电视添加一台机顶盒吧"
        }
        HitArea { name: "addSetTopBoxTipButton"; Accessible.name: "添加机顶盒" }
    }
    KeyBoard {
        id: board

        name: "board"
        visible: c1.page === "keys"
        room: page.room - (notice.visible ? notice.height + Theme.gap : 0)
        minScale: 0.67

        KeyTray {
            RemoteKey { name: "openButton"; icon: "power_settings_new"; title: "开机"; tint: Theme.good }
            RemoteKey { name: "closeButton"; icon: "power_settings_new"; title: "关机"; tint: Theme.fault }
            RemoteKey { name: "fixButton"; icon: "sync"; title: "状态校正" }
            RemoteKey { name: "muteButton"; icon: "volume_off"; title: "静音" }
        }
        DirectionPad {
            size: Theme.remotePadSize
            upName: "upButton"; downName: "downButton"; leftName: "leftButton"; rightName: "rightButton"
            okName: "okButton"
        }
        RockerRow {
            RemoteKey { name: "returnButton"; icon: "undo"; title: "返回" }
            RemoteKey { name: "homeButton"; icon: "home"; title: "主页" }
        }
        KeyTray {
            RemoteKey { name: "menuButton"; icon: "menu"; title: "菜单" }
            RemoteKey { name: "n83"; icon: "dialpad"; title: "数字" }
            RemoteKey { name: "n80"; icon: "live_tv"; title: "换台" }
            RemoteKey { name: "n86"; icon: "more_horiz"; title: "更多" }
        }
    }
    KeySheet { name: "n87"; visible: c1.page === "extra"; height: page.room; heading: "更多按键"; emptyText: "这台电视还没有学习过其他按键" }
}
