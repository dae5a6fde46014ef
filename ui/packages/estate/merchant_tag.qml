// One label of a merchant, on a pale board; an empty label keeps its place unseen.
import QtQuick
import Kit

Widget {
    width: Math.max(56, tag.implicitWidth + 24)
    height: 44

    Box {
        name: "board"
        anchors.fill: parent
        radius: 22
        color: Theme.wash(Theme.accent)
    }
    Caption {
        id: tag

        name: "type_text"
        anchors.centerIn: parent
        color: Theme.accent
    }
}
