// A key of a bath heater, which takes its look from the function that it is named after.
import QtQuick
import Kit
import "heater_looks.js" as Looks

StateKey {
    property string role: name
    readonly property string label: _look.title
    readonly property string glyph: _look.icon
    readonly property var _look: Looks.heaterLooks[role]

    title: label
    icon: glyph
    tint: Theme.tint(_look.tint)
    tinted: _look.command ?? false
}
