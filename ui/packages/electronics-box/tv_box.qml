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

        Cells {
            Key { name: "closeButton"; icon: "power_settings_new"; title: "电源"; tint: Theme.fault; tinted: true }
            Key { name: "muteButton"; icon: "volume_off"; title: "静音" }
            Key { name: "extraButton"; icon: "more_horiz"; title: "更多" }
        }
        DirectionPad {
            upName: "upButton"; downName: "downButton"; leftName: "leftButton"; rightName: "rightButton"
            okName: "okButton"
        }
        KeyTray {
            RemoteKey { name: "homeButton"; icon: "home"; title: "主页" }
            RemoteKey { name: "returnButton"; icon: "undo"; title: "返回" }
            RemoteKey { name: "menuButton"; icon: "menu"; title: "菜单" }
        }
        Stepper { minusName: "volDownButton"; plusName: "volUpButton"; caption: "音量"; size: 104 }
    }
    KeySheet { visible: c1.page === "extra"; height: page.room; listName: "extraList" }
}
