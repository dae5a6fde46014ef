// A skill: the one trigger that starts it, then its limits and actions, and the whole read as a sentence.
import QtQuick
import Kit

ListPage {
    title: "智能技能"
    backName: "backButton"
    listName: "thelist"
    list.startPadding: Theme.smallGap
    mainName: "confirmButton"
    mainText: "保存"
    rightName: "pushDeviceButton"
    rightText: "推送"

    Controller { name: "c1"; pages: ["filled", "building"] }

    Widget {
        id: card

        name: "n30"
        width: parent.width
        // The prompt wraps where the trigger's text does not; hidden, it takes no room.
        height: Math.max(Theme.tallRowHeight,
                         words.y + Math.max(words.height, prompt.visible ? prompt.height : 0) + Theme.gap)

        Box { anchors.fill: parent; radius: Theme.radius; color: Theme.card }

        Controller { id: trigger; name: "c1"; pages: ["empty", "set"] }

        HitArea {
            name: "n119"
            radius: Theme.radius
            title: trigger.page === "set" ? "更换触发条件" : "设置触发条件"
        }

        IconDisc {
            id: disc

            x: 20
            y: Theme.gap
            icon: "bolt"
            tint: Theme.light
            touchable: false
        }

        Caption {
            id: lead

            x: disc.x + disc.width + Theme.gap
            y: Theme.gap + 4
            text: "当以下情况发生时"
            touchable: false
        }

        Label {
            id: words

            name: "nameText"
            x: lead.x
            y: lead.y + lead.height + 4
            width: (remove.visible ? remove.x : card.width - Theme.margin) - x - Theme.smallGap
            wrapMode: Text.Wrap
            font.pixelSize: Theme.titleSize
            touchable: false
        }

        Label {
            id: prompt

            x: words.x
            y: words.y
            width: words.width
            visible: trigger.page === "empty"
            text: "点击选择设备状态、室内读数或天气"
            color: Theme.grey
            wrapMode: Text.Wrap
            touchable: false
        }

        IconButton {
            id: remove

            name: "deleteButton"
            x: card.width - width - 12
            anchors.verticalCenter: parent.verticalCenter
            visible: trigger.page === "set"
            icon: "close"
            title: "删除触发条件"
            tint: Theme.off
        }
    }

    // The skill as a sentence: what happens and what follows. Empty until both are set.
    Notice {
        textName: "skillSentence"
        visible: text !== ""
        icon: "auto_awesome"
        tint: Theme.light
    }
}
