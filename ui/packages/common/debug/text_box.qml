// A debug view of text over every screen: the kept errors, one network entry, the user's settings.
import QtQuick
import Kit

DebugSheet {
    id: root

    Item {
        x: Theme.margin
        y: root.bodyTop
        width: Theme.contentWidth
        height: root.height - y - Theme.margin

        Surface { base: Theme.card }

        ScrollPane {
            name: "textarea"
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: parent.height - 2 * Theme.margin

            Note {
                name: "textarea"
                width: parent.width
                wrapMode: Text.WrapAnywhere
                font.pixelSize: Theme.captionSize
            }
        }
    }
}
