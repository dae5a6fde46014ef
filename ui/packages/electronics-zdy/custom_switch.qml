// Any device that is only on or off.
import QtQuick
import Kit

PanelPage {
    Controller { id: c1; name: "c1"; pages: ["关灯", "开灯"] }

    Lamp { height: 720; icon: "power"; tint: Theme.accent; on: c1.page === "开灯"; caption: on ? "已开启" : "已关闭" }
    PowerKey { name: "switchButton"; size: 168; on: c1.page === "开灯" }
}
