// What a bath heater is doing, read off its keys: the icon of the weightiest function that is on, and the
// names of them all.
import QtQuick
import Kit

Hero {
    id: root

    // HeaterKeys; anything else among them is passed over.
    property var keys: []
    readonly property var _weights: ["light3", "light2", "light", "music", "comfort", "baby", "purge", "breath",
        "blow", "blow2", "dryhouse", "washup", "bathe", "lightWave", "heat1", "heat2", "heat"]
    readonly property var _running: keys.filter(key => key.role && key.role !== "status" && key.on)
    readonly property var _leader: _running.reduce(
        (best, key) => best && _weights.indexOf(best.role) >= _weights.indexOf(key.role) ? best : key, null)

    on: _running.length > 0
    icon: _leader?.glyph ?? "bathtub"
    tint: _leader?.tint ?? Theme.heat
    caption: value !== "" ? "当前温度" : on ? _running.map(key => key.title).join(" · ") : "待机中"
}
