// The keys of a second-generation wall switch panel, as its plate has them, each with its name: a tap opens
// the lights that the key drives.
import QtQuick
import Kit

ScrollPage {
    title: "按键与灯"

    // Which plate the panel has: keys side by side, or the strips of switch type 3.
    Controller { id: c1; name: "c1"; pages: ["常规", "三型"] }

    Notice {
        icon: "link"
        text: "选一个按键，给它改名，或者选择它控制哪些灯。一盏灯可以由几个按键控制。"
    }
    SwitchPlate { most: 3; mode: "edit"; visible: c1.page === "常规" }
    StripPlate { mode: "edit"; visible: c1.page === "三型" }
    EmptyState {
        name: "noKeys"
        visible: false
        icon: "toggle_off"
        text: "读不出这个面板有几个按键"
    }
}
