// The remote of an audio amplifier.
import QtQuick
import Kit

RemotePage {
    id: page

    title: "功放"

    Controller { id: c1; name: "c1"; pages: ["control", "trial"] }
    Controller { id: c2; name: "c2"; pages: ["keys", "extra"] }

    KeyBoard {
        name: "n116"
        visible: c2.page === "keys"
        room: page.room
        // As far as the arrows and rockers stay a finger wide, to clear the trial bar.
        minScale: 0.67

        KeyTray {
            RemoteKey { name: "n116"; icon: "power_settings_new"; title: "电源"; tint: Theme.fault }
            RemoteKey { name: "n117"; icon: "volume_off"; title: "静音" }
            RemoteKey { name: "n137"; icon: "more_horiz"; title: "更多" }
        }
        DirectionPad {
            size: Theme.remotePadSize
            upName: "n121"; downName: "n122"; leftName: "n124"; rightName: "n123"; okName: "n125"
        }
        Spread {
            RemoteKey { name: "n136"; icon: "subtitles"; title: "显示" }
            Rocker { width: 164; height: 288; title: "音量"; upName: "n118"; downName: "n119" }
            RemoteKey { name: "n135"; icon: "menu"; title: "菜单" }
        }
        KeyTray {
            RemoteKey { name: "n128"; icon: "skip_previous"; title: "上一曲" }
            RemoteKey { name: "n130"; icon: "play_arrow"; title: "播放"; tint: Theme.accent }
            RemoteKey { name: "n132"; icon: "stop"; title: "停止" }
            RemoteKey { name: "n129"; icon: "skip_next"; title: "下一曲" }
        }
    }
    KeySheet { name: "n140"; visible: c2.page === "extra"; height: page.room }
}
