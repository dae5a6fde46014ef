// One choice in Segments.
import QtQuick
import Kit

PrimaryButton {
    property bool on: selected

    small: true
    height: Theme.touch - 16
    color: on ? Theme.card : Theme.clear
    textColor: on ? tint : Theme.secondary
}
