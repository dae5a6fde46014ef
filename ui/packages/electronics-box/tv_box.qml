// The remote of a TV box.
import QtQuick
import Kit

RemotePage {
    id: page

    title: "电视盒子"

    Controller { id: c1; name: "c1"; pages: ["keys", "trial", "extra"] }

    KeyBoard {
        name: "n140"
        visible: c1.page !== "extra"
        room: page.room
        // As far as the arrows and rockers stay a finger wide, to clear the trial bar.
        minScale: 0.67

        KeyTray {
            RemoteKey { name: "closeButton"; icon: "power_settings_new"; title: "电源"; tint: Theme.fault }
            RemoteKey { name: "homeButton"; icon: "home"; title: "主页" }
            RemoteKey { name: "muteButton"; icon: "volume_off"; title: "静音" }
            RemoteKey { name: "extraButton"; icon: "more_horiz"; title: "更多" }
        }
        DirectionPad {
            size: Theme.remotePadSize
            upName: "upButton"; downName: "downButton"; leftName: "leftButton"; rightName: "rightButton"
            okName: "okButton"
        }
        Spread {
            RemoteKey { name: "returnButton"; icon: "undo"; title: "返回" }
            Rocker { width: 164; height: 288; title: "音量"; upName: "volUpButton"; downName: "volDownButton" }
            RemoteKey { name: "menuButton"; icon: "menu"; title: "菜单" }
        }
    }
    KeySheet { visible: c1.page === "extra"; height: page.room; listName: "extraList" }
}
