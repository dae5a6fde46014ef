// A wall selector of up to four switches: how many it has, and a key for each, lit while its switch is on.
import QtQuick
import Kit

PanelPage {
    id: page

    readonly property int _on: Array.from(keys.children).filter(key => key.on === true).length

    title: "开关面板"

    Block {
        name: "owner"

        Hero {
            height: Math.max(300, Math.min(560, page.room - keys.height - Theme.gap))
            icon: "toggle_on"
            tint: Theme.light
            on: page._on > 0
            captionName: "lightCount"
            caption: "开关数量："
        }

        KeyGrid {
            id: keys

            columns: 2

            Repeater {
                model: 4

                StateKey {
                    required property int modelData

                    width: keys.cellWidth
                    name: `switchStatus${modelData + 1}`
                    icon: "lightbulb"
                    tint: Theme.light
                    title: ["第一路", "第二路", "第三路", "第四路"][modelData]
                    buttons: ["n0", "n1"]
                }
            }
        }
    }
}
