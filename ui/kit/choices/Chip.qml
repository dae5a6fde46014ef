// A small pill that is solid while selected: a filter, a preset, a weekday.
import QtQuick
import Kit

PrimaryButton {
    property bool on: selected

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.checked: on
    small: true
    color: on ? tint : Theme.wash(Theme.off)
    textColor: on ? Theme.inverse : Theme.text
}
