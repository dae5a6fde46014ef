// The panel of a window opener: two sashes that swing aside.
import QtQuick
import Kit

OpeningPage {
    id: root

    component Sash: Rectangle {
        y: 16
        height: parent.height - 2 * y
        radius: 8
        color: Qt.tint(Theme.card, Theme.wash(Theme.openings))
        border { width: 14; color: Qt.lighter(Theme.openings, 1.28) }

        Rectangle { y: parent.height * 0.38; width: parent.width; height: 10; color: parent.border.color }
    }

    title: "推窗器"

    WindowView { border { width: 16; color: Theme.openings } }
    Sash { id: left; x: y; width: (parent.width / 2 - y) * (1 - 0.62 * root.openness) }
    Sash { x: parent.width - width - y; width: left.width }
}
