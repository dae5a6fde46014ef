// The sentence that starts a command. The code fits the field's ground to its text.
import QtQuick
import Kit

FormPage {
    title: "编辑语音指令"
    backName: "backButton"

    Box {
        id: ground

        name: "msgBg"
        width: parent.width
        height: 82
        radius: Theme.radius
        color: Theme.card
        border.width: Theme.line
        border.color: field.activeFocus ? Theme.accent : color

        InputArea {
            id: field

            name: "msgText"
            anchors.fill: parent
            leftPadding: Theme.radius
            rightPadding: Theme.radius
            topPadding: length > 0 ? 23 : 19
            prompt: "例如：我要看电影"
        }
    }

    Caption {
        rightPadding: 8
        horizontalAlignment: Text.AlignRight
        text: `${field.text.trim().length}/35`
        color: field.text.trim().length > 35 ? Theme.fault : Theme.secondary
    }

    Notice { icon: "tips_and_updates"; text: "简短、顺口、不容易和别的话混淆的句子，助手听得最准。" }
}
