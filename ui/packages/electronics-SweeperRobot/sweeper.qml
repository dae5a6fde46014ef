// The remote of a sweeper robot.
import QtQuick
import Kit

PanelPage {
    id: page

    title: "扫地机器人"

    // The robot takes what the pad and the keys leave, up to a card of its own size.
    Hero {
        height: Math.max(300, Math.min(600, page.room - 840))
        icon: "cleaning_services"
        tint: Theme.air
        on: sweep.selected
        caption: on ? "清扫中" : "已停止"
    }
    DirectionPad {
        tint: Theme.air
        upName: "upButton"; downName: "downButton"; leftName: "leftButton"; rightName: "rightButton"
        okName: "okButton"
    }
    KeyGrid {
        Key { name: "n20"; icon: "power_settings_new"; title: "电源"; tint: Theme.fault; tinted: true }
        Key { id: sweep; name: "closeButton"; icon: on ? "pause" : "play_arrow"; title: on ? "停止" : "启动"
              tint: Theme.air; tinted: true }
        Key { name: "n21"; icon: "tune"; title: "模式" }
    }
}
