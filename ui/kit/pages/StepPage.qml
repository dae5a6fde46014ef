// One step of a set-up: a picture, what to do, and the button that goes on.
import QtQuick
import Kit

ScrollPage {
    id: root

    property alias icon: picture.icon
    property alias iconName: picture.iconName
    property alias tint: picture.tint
    property alias badge: picture.badge
    property alias peer: picture.peer
    property alias heading: lead.text
    property alias headingName: lead.name
    property alias hint: note.text
    property alias hintName: note.name
    property alias steps: instructions.steps
    readonly property alias illustration: picture

    mainName: "nextstep"
    mainText: "下一步"

    Illustration {
        id: picture

        height: Math.max(300, Math.min(440, root.room * 0.38))
    }

    Stack {
        spacing: 8
        bottomPadding: Theme.smallGap

        Title {
            id: lead

            centered: true
            wrapMode: Text.Wrap
            visible: text !== ""
        }

        Note {
            id: note

            centered: true
            visible: text !== ""
        }
    }

    Steps {
        id: instructions

        tint: root.tint
    }
}
