// A wall selector of scenes: the scene that runs, and a key for each, of which one at most is lit.
import QtQuick
import Kit

PanelPage {
    id: page

    property int scenes: 6
    readonly property var _current: Array.from(keys.children).find(key => key.on === true) ?? null

    title: "场景面板"

    Block {
        name: "owner"

        Hero {
            height: Math.max(300, Math.min(560, page.room - keys.height - Theme.gap))
            icon: page._current?.icon ?? "touch_app"
            tint: Theme.accent
            on: page._current !== null
            caption: page._current ? "当前场景：" + page._current.title : "轻触下方场景，一键切换"
        }

        KeyGrid {
            id: keys

            columns: page.scenes > 4 ? 3 : 2

            Repeater {
                model: page.scenes

                StateKey {
                    required property int modelData
                    // The scenes that such a selector comes labelled with.
                    readonly property var _look: [
                        {title: "回家", icon: "home"},
                        {title: "离家", icon: "directions_walk"},
                        {title: "会客", icon: "groups"},
                        {title: "用餐", icon: "restaurant"},
                        {title: "观影", icon: "movie"},
                        {title: "睡眠", icon: "bedtime"}
                    ][modelData] ?? {title: "", icon: "touch_app"}

                    width: keys.cellWidth
                    name: `scene${modelData + 1}`
                    icon: _look.icon
                    title: _look.title
                    buttons: ["n0", "n1"]
                }
            }
        }
    }
}
