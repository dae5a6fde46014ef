// A scene selector of four keys, each of which starts the scene that the user has tied to it.
import QtQuick
import Kit

PanelPage {
    title: "场景开关"

    Hero {
        height: 380
        icon: "dashboard"
        tint: Theme.accent
        caption: "按下按键，执行它绑定的场景"
    }
    Cells {
        columns: 2

        Key { name: "Light1"; icon: "looks_one"; title: "场景一"; tint: Theme.accent; tinted: true }
        Key { name: "Light2"; icon: "looks_two"; title: "场景二"; tint: Theme.accent; tinted: true }
        Key { name: "Light3"; icon: "looks_3"; title: "场景三"; tint: Theme.accent; tinted: true }
        Key { name: "Light4"; icon: "looks_4"; title: "场景四"; tint: Theme.accent; tinted: true }
    }
}
