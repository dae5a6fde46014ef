// One of a device's extra keys. It stands among the panel's own keys, so it too gets a glyph: the one that its
// title calls to mind.
import QtQuick
import Kit

Key {
    // The first of these words that the title holds decides.
    readonly property var _glyphs: [
        ["开机", "power_settings_new"], ["关机", "power_off"], ["电源", "power_settings_new"], ["开关", "power_settings_new"], ["信号", "input"], ["音源", "input"],
        ["输入", "input"], ["图像", "image"], ["画面", "image"], ["声音", "graphic_eq"], ["音效", "graphic_eq"],
        ["静音", "volume_off"], ["音量", "volume_up"], ["模式", "tune"], ["设置", "settings"], ["菜单", "menu"],
        ["信息", "info"], ["梯形", "crop_free"], ["负离子", "bubble_chart"], ["锁", "lock"], ["快门", "camera"],
        ["延时", "timer"], ["定时", "timer"], ["调亮", "brightness_high"], ["调暗", "brightness_low"],
        ["亮度", "brightness_medium"], ["夜", "nightlight"], ["灯", "lightbulb"], ["风", "air"], ["温", "thermostat"],
        ["播放", "play_arrow"], ["暂停", "pause"], ["返回", "undo"], ["主页", "home"], ["频道", "live_tv"]
    ]

    icon: (_glyphs.find(pair => title.includes(pair[0])) ?? [, "touch_app"])[1]
}
