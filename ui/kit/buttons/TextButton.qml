// A link: words alone, as wide as they are.
import QtQuick
import Kit

PrimaryButton {
    small: true
    color: Qt.rgba(tint.r, tint.g, tint.b, 0)
    textColor: tint
}
