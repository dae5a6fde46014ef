// The white bar at the foot of a page, which its TabBarItem children share equally.
import QtQuick
import Kit

Group {
    default property alias items: cells.data
    property alias backgroundName: background.name

    anchors.bottom: parent?.bottom
    width: parent?.width ?? Theme.stageWidth
    height: Theme.tabBarHeight

    Box {
        id: background

        anchors.fill: parent
        color: Theme.card
        opaque: true
    }

    Cells {
        id: cells

        spacing: 0
    }
}
