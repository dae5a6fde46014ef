// The remote of a projector.
import QtQuick
import Kit

RemotePage {
    id: page

    title: "投影仪"

    Controller { id: c1; name: "c1"; pages: ["control", "trial"] }
    Controller { id: c2; name: "c2"; pages: ["keys", "extra"] }

    KeyBoard {
        name: "mixbox"
        visible: c2.page === "keys"
        room: page.room
        // As far as the arrows and rockers stay a finger wide, to clear the trial bar.
        minScale: 0.67

        KeyTray {
            RemoteKey { name: "n132"; icon: "power_settings_new"; title: "电源"; tint: Theme.fault }
            RemoteKey { name: "n133"; icon: "volume_off"; title: "静音" }
            RemoteKey { name: "n146"; icon: "more_horiz"; title: "更多" }
        }
        DirectionPad {
            size: Theme.remotePadSize
            upName: "n137"; downName: "n138"; leftName: "n140"; rightName: "n139"; okName: "n141"
        }
        Spread {
            RemoteKey { name: "n143"; icon: "undo"; title: "返回" }
            Rocker { width: 164; height: 288; title: "音量"; upName: "n134"; downName: "n135" }
            RemoteKey { name: "n145"; icon: "menu"; title: "菜单" }
        }
    }
    KeySheet { name: "n150"; visible: c2.page === "extra"; height: page.room }
}
