// The remote of a DVD player.
import QtQuick
import Kit

RemotePage {
    id: page

    title: "DVD"

    Controller { id: c1; name: "c1"; pages: ["control", "trial"] }
    Controller { id: c2; name: "c2"; pages: ["keys", "digits", "extra"] }

    KeyBoard {
        name: "n177"
        visible: c2.page === "keys"
        room: page.room
        // As far as the arrows and rockers stay a finger wide, to clear the trial bar.
        minScale: 0.67

        KeyTray {
            RemoteKey { name: "n166"; icon: "power_settings_new"; title: "电源"; tint: Theme.fault }
            RemoteKey { name: "n154"; icon: "eject"; title: "出仓" }
            RemoteKey { name: "n152"; icon: "dialpad"; title: "数字" }
            RemoteKey { name: "n168"; icon: "more_horiz"; title: "更多" }
            RemoteKey { name: "n167"; icon: "volume_off"; title: "静音" }
        }
        DirectionPad {
            size: Theme.remotePadSize
            upName: "n140"; downName: "n141"; leftName: "n143"; rightName: "n142"; okName: "n144"
        }
        RockerRow {
            volumeUpName: "n146"
            volumeDownName: "n147"
            second { title: "曲目"; upName: "n148"; upIcon: "skip_previous"; downName: "n149"; downIcon: "skip_next" }

            RemoteKey { name: "n153"; icon: "menu"; title: "菜单" }
        }
        KeyTray {
            RemoteKey { name: "n156"; icon: "fast_rewind"; title: "快退" }
            RemoteKey { name: "n150"; icon: "play_arrow"; title: "播放"; tint: Theme.accent }
            RemoteKey { name: "n155"; icon: "stop"; title: "停止" }
            RemoteKey { name: "n157"; icon: "fast_forward"; title: "快进" }
        }
    }
    DigitSheet {
        name: "n172"
        visible: c2.page === "digits"
        hint: "输入曲目编号"
        names: ["n114", "n105", "n106", "n107", "n108", "n109", "n110", "n111", "n112", "n113"]
    }
    KeySheet { name: "n174"; visible: c2.page === "extra"; height: page.room }
}
