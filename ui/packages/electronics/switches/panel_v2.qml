// A second-generation wall switch panel: its keys as the plate has them, each with its name and state; a tap
// switches the lights that the key drives.
import QtQuick
import Kit

PanelPage {
    backName: "back_btn"
    rightName: "btnSet"

    // Which plate the panel has: keys side by side, or the strips of switch type 3.
    Controller { id: c1; name: "c1"; pages: ["常规", "三型"] }

    SwitchPlate { most: 3; visible: c1.page === "常规" }
    StripPlate { visible: c1.page === "三型" }
    EmptyState {
        name: "noKeys"
        visible: false
        icon: "toggle_off"
        text: "读不出这个面板有几个按键"
        hint: "请在设备信息里检查面板，或者删除后重新添加。"
    }
    Note {
        centered: true
        text: "点按按键，开关它控制的灯。在设置里可以给按键改名、绑定别的灯。"
    }
}
