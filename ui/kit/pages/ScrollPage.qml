// A page that stacks its children between the margins, and scrolls when they do not fit.
import QtQuick
import Kit

Page {
    id: root

    default property alias items: stack.data
    property alias spacing: stack.spacing
    property alias scrollName: pane.name
    // The children move apart to use a tall screen, by at most `maxSpacing`.
    property bool spread: false
    property alias maxSpacing: stack.maxSpacing
    // Children that are only a little too tall are drawn smaller, down to this scale, and do not scroll.
    property real minScale: 1
    // The height that the children can take without scrolling.
    readonly property real room: bodyHeight - Theme.gap - Theme.margin

    ScrollPane {
        id: pane

        anchors.fill: parent
        extent: stack.y + Math.floor(stack.height * stack.scale) + Theme.margin
        scrollable: extent > height

        Stack {
            id: stack

            x: Theme.margin
            y: Theme.gap + (root.spread ? Math.max(0, Math.floor((root.room - height) / 4)) : 0)
            width: root.width - 2 * x
            scale: height > root.room && height * root.minScale <= root.room ? root.room / height : 1
            transformOrigin: Item.Top
            spreadTo: root.spread ? root.room - Theme.smallGap : 0
        }
    }
}
