// The remote of an air cleaner.
import QtQuick
import Kit

RemotePage {
    id: page

    title: "空气净化器"

    Controller { id: c1; name: "c1"; pages: ["keys", "trial", "extra"] }

    KeyBoard {
        id: board

        name: "n62"
        visible: more.visible
        room: page.room - more.height - 2 * Theme.gap
        // The picture takes what the keys leave.
        fill: hero
        minFill: page.trial ? 240 : 380

        Hero { id: hero; height: board.fillHeight; icon: "filter_vintage"; tint: Theme.air; caption: "净化空气" }
        KeyGrid {
            columns: 4
            spacing: Theme.smallGap

            Key { name: "autoButton"; icon: "autorenew"; title: "自动" }
            Key { name: "speedButton"; icon: "air"; title: "风速" }
            Key { name: "sleepButton"; icon: "bedtime"; title: "睡眠" }
            Key { name: "timerButton"; icon: "timer"; title: "定时" }
        }
        PowerKey { name: "switchButton"; title: "电源"; tint: Theme.air }
    }
    ListRow { id: more; name: "extraButton"; visible: c1.page !== "extra"; icon: "apps"; title: "更多按键" }
    KeySheet { name: "comList"; visible: c1.page === "extra"; height: page.room }
}
