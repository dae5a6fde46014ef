// A pale pill, for the choice beside the main one.
import QtQuick
import Kit

PrimaryButton {
    color: Theme.wash(tint)
    textColor: tint
}
