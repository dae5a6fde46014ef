// A light that is on or off.
import QtQuick
import Kit

PanelPage {
    id: page

    Controller { id: c1; name: "c1"; pages: ["关灯", "开灯"] }

    // The light takes what the key leaves, so that a tall stage has no hole beneath the key.
    Lamp { height: Math.max(600, Math.min(1100, page.room - 300)); on: c1.page === "开灯" }
    PowerKey { name: "switchButton"; size: Theme.bigKeySize; tint: Theme.light; on: c1.page === "开灯" }
}
