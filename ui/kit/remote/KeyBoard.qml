// The keys of a remote, spread over the height that it is given. Their names are its own.
import QtQuick
import Kit

Widget {
    id: root

    default property alias items: stack.data
    // Set by the code. The keys grow or shrink by it, as far as they fit; the board keeps its place and size.
    property real zoom: 1
    readonly property real _tightHeight: Array.from(stack.visibleChildren).reduce(
        (sum, child) => sum + child.height + Theme.smallGap, 0)

    width: parent?.width ?? Theme.contentWidth

    Stack {
        id: stack

        y: Math.max(0, (root.height - height * scale) / 2)
        width: root.width / scale
        scale: Math.max(0.5, Math.min(root.zoom, root.height / Math.max(1, root._tightHeight)))
        transformOrigin: Item.TopLeft
        spreadTo: root.height / scale
        maxSpacing: 64
    }
}
