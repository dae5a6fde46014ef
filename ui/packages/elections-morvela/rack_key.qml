// One of the keys that a rack was added with; the code gives its title, and the picture follows from it.
import QtQuick
import Kit

Key {
    readonly property var _glyphs: ({"照明": "lightbulb", "电源": "power_settings_new", "童锁": "lock", "风干": "air",
                                      "烘干": "local_fire_department", "消毒": "sanitizer"})

    icon: _glyphs[title] ?? "radio_button_checked"
    tint: Theme.air
    tinted: true
}
