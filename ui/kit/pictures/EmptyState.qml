// What a list shows when it has nothing. Children, such as a button, go beneath the words.
import QtQuick
import Kit

Stack {
    id: root

    property alias icon: disc.icon
    property alias tint: disc.tint
    property alias text: words.text
    property alias textName: words.name
    property string hint

    topPadding: 120

    IconDisc {
        id: disc

        // Named, so that a toast keeps clear of the picture as of the words.
        name: "emptyIcon"
        icon: "inbox"
        size: 200
    }

    Note {
        id: words

        centered: true
        font.pixelSize: Theme.bodySize
    }

    Note {
        visible: root.hint !== ""
        text: root.hint
        centered: true
        color: Theme.hint
        font.pixelSize: Theme.captionSize
    }
}
