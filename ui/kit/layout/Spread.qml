// Children side by side at their own sizes, centred on one line with even room around each.
import QtQuick
import Kit

Grid {
    id: root

    property string name
    property bool touchable: true
    // The first and the last child touch the edges.
    property bool flush: false
    readonly property var _shown: Array.from(visibleChildren).filter(child => child.width > 0)
    readonly property real _spare: _shown.reduce((spare, child) => spare - child.width, width)

    width: parent?.width ?? Theme.contentWidth
    rows: 1
    verticalItemAlignment: Grid.AlignVCenter
    spacing: _spare / Math.max(1, _shown.length + (flush ? -1 : 1))
    leftPadding: flush ? 0 : spacing
}
