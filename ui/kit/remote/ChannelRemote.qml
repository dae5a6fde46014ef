// The remote of a television or a set-top box: one board of keys that shrink together to clear the trial
// bar, and the extra keys, the channels and the digits as inner pages. The code selects the power key while
// the device is off.
import QtQuick
import Kit

RemotePage {
    id: page

    // The keys after the power key in the top row.
    default property alias keys: top.keys
    // The keys of the tray before its channel and extra keys, each {name, icon, title}. A tray of those two
    // alone stays out of a trial, which offers neither.
    property var trayKeys: []

    Controller { id: c1; name: "c1"; pages: ["keys", "trial", "extra", "channels", "digits"] }

    KeyBoard {
        name: "mixContrlBoard"
        visible: c1.page === "keys" || page.trial
        room: page.room
        // As far as the arrows and rockers stay a finger wide.
        minScale: 0.67

        KeyTray {
            id: top

            RemoteKey { name: "closeButton"; icon: "power_settings_new"; title: "电源"; tint: Theme.fault
                        on: !selected && !page.trial }
        }
        DirectionPad {
            size: Theme.remotePadSize
            upName: "upButton"; downName: "downButton"; leftName: "leftButton"; rightName: "rightButton"
            okName: "okButton"
        }
        RockerRow {
            RemoteKey { name: "returnButton"; icon: "undo"; title: "返回" }
        }
        KeyTray {
            visible: page.trayKeys.length > 0 || !page.trial

            Repeater {
                model: page.trayKeys

                RemoteKey {
                    required property var modelData

                    name: modelData.name
                    icon: modelData.icon
                    title: modelData.title
                }
            }
            RemoteKey { name: "channelButton"; icon: "live_tv"; title: "频道列表" }
            RemoteKey { name: "extraButton"; icon: "more_horiz"; title: "更多" }
        }
    }
    KeySheet { visible: c1.page === "extra"; height: page.room; listName: "extraList" }
    ChannelSheet { visible: c1.page === "channels"; height: page.room }
    DigitSheet { name: "numberBoard"; visible: c1.page === "digits" }
}
