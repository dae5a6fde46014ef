// A light that is on or off.
import QtQuick
import Kit

PanelPage {
    Controller { id: c1; name: "c1"; pages: ["关灯", "开灯"] }

    Lamp { height: 720; on: c1.page === "开灯" }
    PowerKey { name: "switchButton"; size: 168; tint: Theme.light; on: c1.page === "开灯" }
}
