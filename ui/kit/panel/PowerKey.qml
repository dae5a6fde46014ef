// The large round key that switches a device.
import QtQuick
import Kit

RoundButton {
    Accessible.role: Accessible.Button
    Accessible.name: title || "电源"
    icon: "power_settings_new"
    size: 136
    tint: Theme.accent
}
