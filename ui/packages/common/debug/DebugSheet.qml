// A view of the debug tools over every screen: its heading, with keys to clear it and to close it, above
// what the view shows from `bodyTop` down.
import QtQuick
import Kit

Box {
    readonly property real bodyTop: bar.y + bar.height + Theme.gap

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
}
