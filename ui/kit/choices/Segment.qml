// One choice in Segments.
import QtQuick
import Kit

PrimaryButton {
    property bool on: selected

    Accessible.role: Accessible.PageTab
    Accessible.name: title
    Accessible.checked: on
    small: true
    height: Theme.touch - 16
    color: on ? Theme.card : Theme.clear
    textColor: on ? tint : Theme.secondary
}
