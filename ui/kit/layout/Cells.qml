// Children side by side, sharing the width equally; further ones wrap after `columns`.
import QtQuick
import Kit

Grid {
    id: root

    property string name
    property bool touchable: true
    readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

    width: parent?.width ?? Theme.contentWidth
    columns: Math.max(1, Array.from(visibleChildren).filter(child => !(child instanceof Repeater)).length)
    spacing: Theme.gap

    Component.onCompleted: {
        for (const child of Array.from(children))
            child.width = Qt.binding(() => root.cellWidth);
    }
}
