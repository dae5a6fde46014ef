// A debug view of text over every screen: the kept errors, one network entry, the user's settings.
import QtQuick
import Kit

Box {
    id: root

    width: Theme.stageWidth
    height: Theme.stageHeight
    color: Theme.page
    opaque: true

    Spread {
        id: bar

        x: Theme.margin
        y: 24
        width: Theme.contentWidth

        Title { name: "heading"; width: 300 }
        SecondaryButton { name: "clearButton"; small: true; icon: "delete_outline"; title: "清空" }
        SecondaryButton { name: "closeButton"; small: true; icon: "close"; title: "关闭" }
    }

    Item {
        x: Theme.margin
        y: bar.y + bar.height + Theme.gap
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
