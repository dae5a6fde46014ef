// One of several choices: give each the same `controller` and its own `page`.
import QtQuick
import Kit

Check {
    checkable: false
    mark: "radio_button_checked"
}
