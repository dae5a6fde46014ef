// One of several choices: give each the same `controller` and its own `page`.
import QtQuick
import Kit

Check {
    Accessible.role: Accessible.RadioButton
    Accessible.name: title
    checkable: false
    mark: "radio_button_checked"
}
