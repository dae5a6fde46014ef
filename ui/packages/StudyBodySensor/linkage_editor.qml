// A body-sensor linkage: when the sensors see movement or its absence, what happens, and whether it goes
// back once the room is empty again.
import QtQuick
import Kit

ListPage {
    title: "人体感应联动"
    backName: "backButton"
    listName: "thelist"
    list.startPadding: Theme.smallGap
    mainName: "confirmButton"
    mainText: "保存"

    Widget {
        id: card

        name: "n33"
        width: parent.width
        height: recovery.visible ? recovery.y + recovery.height + Theme.gap : choice.y + choice.height + Theme.gap

        Box { anchors.fill: parent; radius: Theme.radius; color: Theme.card }

        IconDisc {
            id: disc

            x: 20
            y: Theme.gap
            icon: "directions_walk"
            tint: Theme.air
        }

        Caption {
            id: lead

            x: disc.x + disc.width + Theme.gap
            y: Theme.gap + 4
            text: "触发条件"
        }

        Select {
            id: choice

            name: "checkbox"
            x: lead.x
            y: lead.y + lead.height + 8
            title: "有人移动"
        }

        Group {
            id: recovery

            name: "moveCom"
            x: lead.x
            y: choice.y + choice.height + Theme.gap
            width: card.width - x - Theme.gap
            height: 56
            visible: false

            Label {
                name: "checkTag"
                width: parent.width - toggle.width - Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                text: "有人移动时恢复原状态"
                wrapMode: Text.Wrap
            }

            Toggle {
                id: toggle

                name: "checkbutton"
                title: "自动恢复"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
