// The remote of a television. The code selects the power and mute keys while they read 0.
import QtQuick
import Kit

RemotePage {
    id: page

    title: "电视"

    Controller { id: c1; name: "c1"; pages: ["keys", "trial", "extra", "channels", "digits"] }

    // One board holds every key, so that all of them shrink together to clear the trial bar.
    KeyBoard {
        name: "mixContrlBoard"
        visible: c1.page === "keys" || page.trial
        room: page.room
        // As far as the arrows and rockers stay a finger wide.
        minScale: 0.67

        Spread {
            flush: true

            RemoteKey { name: "closeButton"; icon: "power_settings_new"; title: "电源"; tint: Theme.fault
                        on: !selected && !page.trial }
            RemoteKey { name: "homeButton"; icon: "home"; title: "主页" }
            RemoteKey { name: "menuButton"; icon: "menu"; title: "菜单" }
            RemoteKey { name: "numberButton"; icon: "dialpad"; title: "数字" }
            RemoteKey { name: "muteButton"; icon: "volume_off"; title: "静音"; on: !selected && !page.trial }
        }
        DirectionPad {
            size: 440
            upName: "upButton"; downName: "downButton"; leftName: "leftButton"; rightName: "rightButton"
            okName: "okButton"
        }
        RockerRow {
            RemoteKey { name: "returnButton"; icon: "undo"; title: "返回" }
        }
        // A trial offers neither key, so the tray stays out of it.
        KeyTray {
            visible: !page.trial

            RemoteKey { name: "channelButton"; icon: "live_tv"; title: "频道列表" }
            RemoteKey { name: "extraButton"; icon: "more_horiz"; title: "更多" }
        }
    }
    KeySheet { visible: c1.page === "extra"; height: page.room; listName: "extraList" }
    ChannelSheet { visible: c1.page === "channels"; height: page.room }
    DigitSheet { name: "numberBoard"; visible: c1.page === "digits" }
}
