// An action in the title bar: a glyph, or a word where it has a title.
import QtQuick
import Kit

IconButton {
    id: root

    width: label.text ? label.implicitWidth + 40 : size

    Label {
        id: label

        name: "title"
        anchors.centerIn: parent
        text: root.title
        color: Theme.accent
    }
}
