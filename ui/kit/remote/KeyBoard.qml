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
    // A child, such as a picture, whose height is bound to `fillHeight`: the height that the others leave it
    // at the board's scale, and at least `minFill`.
    property Item fill: null
    property real minFill: 0
    readonly property real fillHeight: Math.max(minFill, room > 0 ? room / _scale - _fixedHeight
        - Math.max(0, _rows.length - 1) * (Theme.gap - Theme.smallGap) : minFill)
    // The least room beside each key of a row, so that keys that grow on a tall stage do not close up.
    readonly property int _keyGap: 32
    // The rows as the stack lays them out: those with no height take no gap. The fill is not asked its height,
    // which follows from the others'.
    readonly property var _rows: Array.from(stack.visibleChildren).filter(child => child === fill || child.height > 0)
    readonly property real _fixedHeight: _rows.reduce((sum, child) => sum + (child === fill ? 0 : child.height), 0)
        + Math.max(0, _rows.length - 1) * Theme.smallGap
    readonly property real _tightHeight: _fixedHeight + (fill ? minFill : 0)
    readonly property real _fit: room > 0 ? room / Math.max(1, _tightHeight) : zoom
    // The stack is drawn larger by narrowing it, so a zoom past 1 stops where a row of keys would close up.
    readonly property real _widthFit: Math.max(1, width / Math.max(1, _rowWidth(stack)))
    readonly property real _scale: Math.max(minScale, Math.min(zoom, _fit, _widthFit))

    // The width that the widest row of keys side by side needs, with `_keyGap` beside each key.
    function _rowWidth(item: Item): real {
        let need = 0;
        for (const child of Array.from(item.visibleChildren)) {
            if (child instanceof Spread) {
                const keys = child._shown;
                const gaps = keys.length + (child.flush ? -1 : 1);
                need = Math.max(need, keys.reduce((sum, key) => sum + key.width, 0) + gaps * _keyGap);
            } else {
                need = Math.max(need, _rowWidth(child));
            }
        }
        return need;
    }

    width: parent?.width ?? Theme.contentWidth
    height: Math.max(room, Math.ceil(_tightHeight * _scale - 1e-6))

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
