// A wall switch panel whose lights are its own: a tap on a key makes its light blink and leads to its name.
import QtQuick
import Kit

PanelPage {
    backName: "back_btn"
    rightName: "btnSet"
    mainName: "submit"
    mainText: "完成"

    Notice {
        icon: "touch_app"
        text: "点按一个按键，它控制的灯会闪烁三下，然后就可以给这盏灯起名字。"
    }
    SwitchPlate { mode: "name" }
    EmptyState {
        name: "noKeys"
        visible: false
        icon: "toggle_off"
        text: "读不出这个面板有几个按键"
        hint: "请在设备信息里重新注册面板，或者删除后重新添加。"
    }
}
