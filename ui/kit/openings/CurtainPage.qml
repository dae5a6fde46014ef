// The panel of a curtain: two pleated halves that part before a window.
import QtQuick
import Kit

OpeningPage {
    id: root

    component Half: Row {
        id: half

        y: 20

        Repeater {
            model: 5

            Rectangle {
                required property int index

                width: half.width / 5
                height: half.parent.height - half.y
                radius: 10
                color: Qt.lighter(Theme.openings, index % 2 ? 1.42 : 1.28)
            }
        }
    }

    title: "窗帘"

    WindowView { anchors.margins: 28 }
    Half { id: left; width: parent.width / 2 * (1 - 0.66 * root.openness) }
    Half { x: parent.width - width; width: left.width }
    Rectangle { x: -20; width: parent.width - 2 * x; height: 28; radius: height / 2; color: Theme.openings }
}
