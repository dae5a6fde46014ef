// The large round key that switches a device.
import QtQuick
import Kit

RoundButton {
    icon: "power_settings_new"
    size: 136
    tint: Theme.accent
}
