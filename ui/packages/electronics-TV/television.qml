// The remote of a television. The code selects the power and mute keys while they read 0.
import QtQuick
import Kit

RemotePage {
    id: page

    title: "电视"

    Controller { id: c1; name: "c1"; pages: ["keys", "trial", "extra", "channels", "digits"] }

    KeyBoard {
        name: "mixContrlBoard"
        visible: tray.visible
        room: page.room - tray.height - 2 * Theme.gap

        Spread {
            flush: true

            RemoteKey { name: "closeButton"; width: 164; icon: "power_settings_new"; title: "电源"; tint: Theme.fault
                        on: !selected && !page.trial }
            RemoteKey { name: "muteButton"; width: 164; icon: "volume_off"; title: "静音"; on: !selected && !page.trial }
        }
        DirectionPad {
            size: 440
            upName: "upButton"; downName: "downButton"; leftName: "leftButton"; rightName: "rightButton"
            okName: "okButton"
        }
        RockerRow {
            RemoteKey { name: "returnButton"; icon: "undo"; title: "返回" }
        }
    }
    KeyTray {
        id: tray

        visible: c1.page === "keys" || page.trial

        RemoteKey { name: "homeButton"; icon: "home"; title: "主页" }
        RemoteKey { name: "menuButton"; icon: "menu"; title: "菜单" }
        RemoteKey { name: "numberButton"; icon: "dialpad"; title: "数字" }
        RemoteKey { name: "channelButton"; icon: "live_tv"; title: "频道" }
        RemoteKey { name: "extraButton"; icon: "more_horiz"; title: "更多" }
    }
    KeySheet { visible: c1.page === "extra"; height: page.room; listName: "extraList" }
    ChannelSheet { visible: c1.page === "channels"; height: page.room }
    DigitSheet { name: "numberBoard"; visible: c1.page === "digits" }
}
