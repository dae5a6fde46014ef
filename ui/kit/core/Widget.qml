// A component within a component: the names inside it are its own, and are reached as "widget/child".
import QtQuick

Group {
    // Tells the code which class drives this item. Only the primitives set it.
    property string primitive: "widget"
    // True while a finger is on a button, a list row or a widget with a click handler.
    property bool pressed: false
    // Set by the code on a control that should look unavailable but still takes taps.
    property bool grayed: false
    readonly property bool dimmed: grayed || !enabled
}
