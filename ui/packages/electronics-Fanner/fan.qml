// The remote of a fan.
import QtQuick
import Kit

RemotePage {
    id: page

    title: "电风扇"

    Controller { id: c1; name: "c1"; pages: ["control", "trial"] }
    Controller { id: c2; name: "c2"; pages: ["keys", "extra"] }

    KeyBoard {
        id: board

        name: "dianshan"
        visible: c2.page === "keys"
        room: page.room
        // The picture takes what the keys leave.
        fill: hero
        minFill: page.trial ? 280 : 440

        Hero {
            id: hero

            height: board.fillHeight
            icon: "wind_power"
            tint: Theme.air
            on: power.selected || page.trial
            caption: page.trial ? "按下按键，看看风扇有没有反应" : on ? "已开启" : "已关闭"
        }
        KeyGrid {
            Key { id: power; name: "n80"; icon: "power_settings_new"; title: "电源"; tint: Theme.air; tinted: page.trial }
            Key { name: "n71"; icon: "air"; title: "风速" }
            Key { name: "n73"; icon: "timer"; title: "定时" }
            Key { name: "n78"; icon: "sync_alt"; title: "摇头" }
            Key { name: "n70"; icon: "waves"; title: "摆风模式" }
            Key { name: "n82"; icon: "more_horiz"; title: "更多" }
        }
    }
    KeySheet { name: "n85"; visible: c2.page === "extra"; height: page.room }
}
