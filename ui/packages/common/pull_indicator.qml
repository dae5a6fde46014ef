// What a pulled list reveals: three dots, of which the code spreads the outer two, over a hint.
import QtQuick
import Kit

Widget {
    id: root

    // One for each page of the controller; the last is shown while the data loads.
    property var hints: []
    // The names of those pages, by which the code turns them.
    property alias pages: c1.pages
    property bool atEnd: false
    readonly property bool loading: c1.index === hints.length - 1

    component Dot: Box {
        x: (Theme.stageWidth - width) / 2
        width: 16
        height: 16
        radius: 8
    }

    width: Theme.stageWidth
    height: 105
    clip: true

    Controller {
        id: c1

        name: "c1"
        count: root.hints.length
    }

    Item {
        x: (root.width - Theme.stageWidth) / 2
        y: root.atEnd ? 0 : root.height - 72

        Dot { name: "green"; color: Theme.air }
        Dot { name: "yellow"; color: Theme.light }
        Dot { name: "blue"; color: Theme.accent }

        Caption {
            y: 18
            width: Theme.stageWidth
            text: root.hints[c1.index] ?? ""
            horizontalAlignment: Text.AlignHCenter
        }

        SequentialAnimation on opacity {
            running: root.loading && root.visible
            alwaysRunToEnd: true
            loops: Animation.Infinite

            NumberAnimation { to: 0.4; duration: 400 }
            NumberAnimation { to: 1; duration: 400 }
        }
    }
}
