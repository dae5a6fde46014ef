// The panel of a bath heater that is a bank of keys. All that the code works with lies in "owner".
import QtQuick
import Kit

PanelPage {
    id: root

    // The keys in order, by HeaterKey's names.
    property var keys: []
    // For a key that looks otherwise on this model, its titles from off upwards: {"heat1": ["取暖"]}.
    property var titles: ({})
    property int scenes: 0
    // Where the room's temperature shows: "hero", "target" (a line in that row) or "".
    property string curTemp
    property bool target: false
    // Makes the row of the target temperature a component of that name.
    property string targetName
    property bool voice: false

    title: "智能浴霸"

    // Once, when every key is made: a binding to the grids' children would tell the picture anew of each key
    // as it is added.
    Component.onCompleted: hero.keys = Array.from(grid.children).concat(Array.from(sceneRow.children))
    actions: BarButton { name: "voiceButton"; icon: "mic_none"; visible: root.voice; Accessible.name: "语音控制说明" }

    Block {
        name: "owner"

        RowCard {
            // The card takes the height that the keys leave, so that they stand at the foot.
            HeaterHero {
                id: hero

                height: Math.max(272, root.room - grid.height - Theme.gap - (root.target ? targetRow.height : 0)
                                      - (root.scenes > 0 ? sceneRow.height + Theme.gap : 0))
                valueName: root.curTemp === "hero" ? "curTemp" : ""
                unit: value !== "" && value !== "--" ? "°" : ""
            }

            // Made only for a model that keeps a temperature.
            Loader {
                id: targetRow

                width: parent.width
                active: root.target
                visible: root.target
                sourceComponent: TargetRow {
                    name: root.targetName
                    subtitleName: root.curTemp === "target" ? "curTemp" : ""
                    minusName: "temperatureDown"
                    plusName: "temperatureUp"
                    unit: value !== "" ? "°" : ""
                }
            }
        }

        Cells {
            id: sceneRow

            columns: 4
            spacing: Theme.smallGap
            visible: root.scenes > 0

            Repeater {
                model: root.scenes

                HeaterKey {
                    required property var modelData

                    name: `scene${modelData + 1}`
                    icon: ""
                    buttons: ["n0", "n1"]
                }
            }
        }

        KeyGrid {
            id: grid

            columns: root.keys.length === 1 ? 1 : root.keys.length > 9 ? 4 : 3
            compact: root.target && root.room < 1100

            Repeater {
                model: root.keys

                HeaterKey {
                    required property string modelData
                    readonly property var titles: root.titles[modelData] ?? [label]

                    // A heater of one key has it for its main control, and shares the page with its picture.
                    height: root.keys.length === 1 ? Math.round(root.room * 0.36)
                                                   : Theme.keyHeight - (grid.compact ? Theme.gap : 0)
                    discSize: root.keys.length === 1 ? 160 : Theme.discSize
                    name: modelData
                    title: titles[index] ?? titles[0]
                    buttons: titles.length === 3 ? ["n0", "n1", "n45"] : ["n0", "n1"]
                }
            }
        }
    }
}
