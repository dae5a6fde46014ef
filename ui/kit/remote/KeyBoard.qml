// The keys of a remote, spread over the room that it is given. Their names are its own.
import QtQuick
import Kit

Widget {
    id: root

    default property alias items: stack.data
    // Set by the code. The keys grow or shrink by it, as far as they fit in `room`.
    property real zoom: 1
    // The height that the panel can spare; none is set at 0. Keys that would shrink below `minScale` to fit
    // keep that size, so that each stays large enough for a finger, and the board grows and the page scrolls.
    property real room: 0
    property real minScale: 0.75
    readonly property real _tightHeight: Array.from(stack.visibleChildren).reduce(
        (sum, child) => sum + child.height + Theme.smallGap, 0)
    readonly property real _fit: room > 0 ? room / Math.max(1, _tightHeight) : zoom
    readonly property real _scale: Math.max(minScale, Math.min(zoom, _fit))

    width: parent?.width ?? Theme.contentWidth
    height: Math.max(room, Math.ceil(_tightHeight * _scale))

    Stack {
        id: stack

        y: Math.max(0, (root.height - height * scale) / 2)
        width: root.width / scale
        scale: root._scale
        transformOrigin: Item.TopLeft
        spreadTo: root.height / scale
        maxSpacing: 64
    }
}
