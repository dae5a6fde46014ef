// A voice command or a scene: what the user says, then what happens.
import QtQuick
import Kit

ListPage {
    title: "语音指令"
    titleName: "title"
    backName: "backButton"
    listName: "thelist"
    list.startPadding: Theme.smallGap
    mainName: "confirmButton"
    mainText: "保存"

    // Until the user has said something, the card shows an example in the colour of a prompt.
    Controller { id: said; name: "sentence"; pages: ["typed", "empty"] }

    Box {
        id: card

        width: parent.width
        height: Math.max(head.y + head.height, sentence.y + sentence.height) + Theme.margin
        radius: Theme.radius
        color: Theme.press(Theme.card, words.pressed && edit.visible)

        Widget {
            id: head

            name: "head"
            x: 20
            y: Theme.margin
            width: Theme.discSize
            height: Theme.discSize

            Avatar { name: "n7"; ground: card.color }
        }

        Caption {
            id: lead

            name: "subTitle"
            x: head.x + head.width + Theme.gap
            y: Theme.radius
            text: "当我说"
        }

        Label {
            id: sentence

            name: "msgText"
            x: lead.x
            y: lead.y + lead.height + 4
            width: (edit.visible ? edit.x - Theme.gap : card.width - Theme.margin) - x
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignTop
            color: said.page === "empty" ? Theme.grey : Theme.ink
            font.pixelSize: edit.visible ? Theme.titleSize : Theme.bodySize
        }

        HitArea { id: words; name: "msgTextButton" }

        IconButton {
            id: edit

            name: "editButton"
            x: card.width - width - 12
            y: head.y
            icon: "edit"
            glyphSize: Theme.actionIconSize
            tint: Theme.accent
        }
    }
}
