// The chat with the assistant. Holding the microphone talks; beside it are learn mode and the recorded
// commands, and the title bar offers example sentences.
import QtQuick
import Kit

Page {
    id: page

    title: "语音助手"
    backName: "backButton"
    rightName: "questionButton"
    rightIcon: "lightbulb"

    Controller { id: mode; name: "mode"; pages: ["normal", "study"] }

    Notice {
        id: hint

        x: Theme.margin
        y: Theme.smallGap
        width: page.width - 2 * x
        visible: mode.page === "study"
        icon: "school"
        text: "点“教我”，把您说过的话变成一条指令"
    }

    List {
        name: "list"
        header: "ui://common/ListHeader"
        y: hint.visible ? hint.y + hint.height + Theme.smallGap : 0
        width: page.width
        height: parent.height - y
        spacing: Theme.smallGap
        startPadding: Theme.smallGap
        endPadding: Theme.gap
    }

    // The example sentences rise from below into this area alone, never over the keys beneath it.
    Group {
        name: "tipsHolder"
        width: page.width
        height: parent.height
        clip: true
    }

    footer: [
        WaveMeter { name: "wave" },
        Item {
            width: parent.width
            height: talk.height

            RoundButton {
                name: "studyButton"
                anchors.verticalCenter: talk.verticalCenter
                x: Theme.gap
                size: 104
                icon: "school"
                title: "学习"
                tint: Theme.accent
            }

            RoundButton {
                id: talk

                name: "recordButton"
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.bigKeySize
                icon: "mic"
                title: pressed ? "松开结束" : "按住说话"
                tint: Theme.accent
                on: pressed
            }

            RoundButton {
                name: "studyListButton"
                anchors.verticalCenter: talk.verticalCenter
                x: parent.width - width - Theme.gap
                size: 104
                icon: "playlist_play"
                title: "指令"
                tint: Theme.accent
            }
        }
    ]
}
