// A device's panel: its focus, then its keys, spread over the height there is.
import QtQuick
import Kit

ScrollPage {
    backName: "back"
    rightName: "settingButton"
    rightIcon: "settings"
    spread: true
    maxSpacing: 72
    minScale: 0.88
}
