// A magic cube: turning, flipping or shaking it can start a skill, which its one key sets up.
import QtQuick
import Kit

PanelPage {
    title: "魔方"

    Hero {
        height: 520
        icon: "view_in_ar"
        tint: Theme.accent
        caption: "转动、翻转或摇一摇魔方，就能执行一个技能"
    }
    RowCard {
        FormRow { icon: "rotate_right"; title: "转动"; subtitle: "顺时针或逆时针转动" }
        FormRow { icon: "flip"; title: "翻转"; subtitle: "翻到另一面朝上" }
        FormRow { icon: "vibration"; title: "摇一摇"; subtitle: "拿起魔方轻轻摇动" }
    }
    PrimaryButton { name: "submit"; title: "设置魔方技能"; icon: "add" }
}
