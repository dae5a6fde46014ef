// The look of each function of a bath heater, by the name of its key: its words, glyph and tint. A command
// has no state to show. One table for every key, evaluated once, where each key built its own as it was made.
.pragma library

var heaterLooks = {
    light: {title: "照明", icon: "lightbulb", tint: "light"},
    light2: {title: "夜灯", icon: "nightlight", tint: "light"},
    heat1: {title: "弱暖", icon: "wb_sunny", tint: "heat"},
    heat2: {title: "强暖", icon: "local_fire_department", tint: "heat"},
    heat: {title: "取暖", icon: "local_fire_department", tint: "heat"},
    lightWave: {title: "光波", icon: "flare", tint: "heat"},
    blow: {title: "吹风", icon: "air", tint: "air"},
    blow2: {title: "强风", icon: "wind_power", tint: "air"},
    breath: {title: "换气", icon: "cached", tint: "air"},
    swingwind: {title: "摆风", icon: "swap_vert", tint: "cool"},
    dryhouse: {title: "干燥", icon: "dry_cleaning", tint: "heat"},
    bathe: {title: "沐浴", icon: "shower", tint: "cool"},
    purge: {title: "净化", icon: "eco", tint: "good"},
    music: {title: "音乐", icon: "music_note", tint: "accent"},
    comfort: {title: "舒适", icon: "spa", tint: "good"},
    baby: {title: "婴童", icon: "child_care", tint: "good"},
    washup: {title: "洗浴", icon: "bathtub", tint: "cool"},
    light3: {title: "氛围灯", icon: "auto_awesome", tint: "light"},
    func: {title: "功能", icon: "tune", tint: "accent"},
    safelock: {title: "童锁", icon: "lock", tint: "accent"},
    timing: {title: "定时", icon: "timer", tint: "accent"},
    status: {title: "电源", icon: "power_settings_new", tint: "accent"},
    scene1: {title: "场景一", icon: "looks_one", tint: "accent"},
    scene2: {title: "场景二", icon: "looks_two", tint: "accent"},
    scene3: {title: "场景三", icon: "looks_3", tint: "accent"},
    scene4: {title: "场景四", icon: "looks_4", tint: "accent"},
    tempUp: {title: "升温", icon: "add", tint: "heat", command: true},
    tempDown: {title: "降温", icon: "remove", tint: "cool", command: true},
    close: {title: "全关", icon: "power_settings_new", tint: "fault", command: true}
};
