// A wait. Its ring fills as the code drives `progressName`, or follows a percentage in the heading or
// the hint; with neither, it turns.
import QtQuick
import Kit

ScrollPage {
    id: root

    property alias icon: ring.icon
    property alias tint: ring.tint
    property alias progressName: ring.name
    property alias heading: lead.text
    property alias headingName: lead.name
    property alias hint: note.text
    property alias hintName: note.name
    readonly property alias progress: ring
    readonly property var _percent: /(\d+)\s*%/.exec(heading + " " + hint)
    property bool turning: progressName === "" && !_percent

    spacing: 48
    minScale: 0.88

    Item {
        width: ring.size
        height: ring.y + ring.size

        ProgressRing {
            id: ring

            y: Theme.gap
            value: root._percent?.[1] ?? 0
            text: root.turning ? "" : `${Math.round(fraction * 100)}%`
        }

        Spinner {
            y: ring.y
            size: ring.size
            tint: root.tint
            visible: root.turning
        }
    }

    Stack {
        spacing: 8

        Title {
            id: lead

            centered: true
            wrapMode: Text.Wrap
        }

        Note {
            id: note

            centered: true
        }
    }
}
