// The remote of a set-top box. The code selects the power key while the box is off.
import QtQuick
import Kit

RemotePage {
    id: page

    title: "机顶盒"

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
            RemoteKey { name: "rewindButton"; icon: "fast_rewind"; title: "快退" }
            RemoteKey { name: "playButton"; icon: "play_arrow"; title: "播放"; tint: Theme.accent }
            RemoteKey { name: "fastForwardButton"; icon: "fast_forward"; title: "快进" }
            RemoteKey { name: "muteButton"; icon: "volume_off"; title: "静音" }
        }
        DirectionPad {
            size: 440
            upName: "upButton"; downName: "downButton"; leftName: "leftButton"; rightName: "rightButton"
            okName: "okButton"
        }
        RockerRow {
            RemoteKey { name: "returnButton"; icon: "undo"; title: "返回" }
        }
        KeyTray {
            RemoteKey { name: "homeButton"; icon: "home"; title: "主页" }
            RemoteKey { name: "numberButton"; icon: "dialpad"; title: "数字" }
            RemoteKey { name: "channelButton"; icon: "live_tv"; title: "频道列表" }
            RemoteKey { name: "extraButton"; icon: "more_horiz"; title: "更多" }
        }
    }
    KeySheet { visible: c1.page === "extra"; height: page.room; listName: "extraList" }
    ChannelSheet { visible: c1.page === "channels"; height: page.room }
    DigitSheet { name: "numberBoard"; visible: c1.page === "digits" }
}
