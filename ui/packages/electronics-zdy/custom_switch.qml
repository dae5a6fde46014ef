// Any device that is only on or off.
import QtQuick
import Kit

PanelPage {
    id: page

    Controller { id: c1; name: "c1"; pages: ["关灯", "开灯"] }

    // The picture takes what the key leaves, so that a tall stage has no hole beneath the key.
    Lamp {
        height: Math.max(600, Math.min(1100, page.room - 300))
        icon: "power"
        tint: Theme.accent
        on: c1.page === "开灯"
        caption: on ? "已开启" : "已关闭"
    }
    PowerKey { name: "switchButton"; size: Theme.bigKeySize; on: c1.page === "开灯" }
}
