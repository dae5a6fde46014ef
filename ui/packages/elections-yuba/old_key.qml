// A key of the older bath-heater panel's grid, which takes its look from the function that it is named after.
import QtQuick
import Kit

HeaterKey {
    // A heat key shows the child lock on a third page.
    property bool lockable: false

    pages: lockable ? ["off", "on", "locked"] : ["off", "on"]
    on: index === 1
    icon: index === 2 ? "lock" : glyph
    opacity: index === 2 ? 0.6 : 1
    height: Theme.keyHeight
}
