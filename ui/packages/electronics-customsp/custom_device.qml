// A device of the user's own on the radio bridge: on, off and the keys learnt from its remote.
import QtQuick
import Kit

PanelPage {
    id: root

    title: "射频设备"

    Hero {
        id: hero

        height: 320
        icon: "settings_remote"
        tint: Theme.openings
        caption: "按下按键，由射频转发器发出学到的遥控码"
    }
    KeySheet {
        id: keys

        heading: "按键"
        height: root.room - hero.height - study.height - 2 * Theme.gap
        row: "ui://common/学习扩展界面按钮"
    }
    ListRow { id: study; name: "study"; icon: "school"; tint: Theme.openings; title: "学习遥控器"; subtitle: "学会遥控器上的按键，它们会出现在上面" }
}
