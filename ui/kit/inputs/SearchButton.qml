// Looks like a SearchField, and leads to a page that has one.
import QtQuick
import Kit

Button {
    id: root

    Accessible.role: Accessible.Button
    Accessible.name: title
    width: parent?.width ?? Theme.contentWidth
    height: Theme.touch
    title: "搜索"

    Surface {
        radius: height / 2
        pressed: root.pressed
    }

    Icon {
        id: glass

        x: Theme.radius
        height: root.height
        icon: "search"
        size: 40
        color: Theme.off
    }

    Label {
        x: glass.x + glass.width + Theme.smallGap
        width: root.width - x - Theme.radius
        height: root.height
        text: root.title
        color: Theme.hint
    }
}
