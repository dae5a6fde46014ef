// A page that is one list. Children are stacked above it.
import QtQuick
import Kit

Page {
    id: root

    default property alias items: head.data
    property alias listName: rows.name
    property alias row: rows.row
    property alias delegate: rows.delegate
    property alias columns: rows.columns
    // Pulling down reloads, and pulling up loads more.
    property bool pulls: false
    // With `emptyText`, an empty state shows while the list has no rows.
    property alias emptyIcon: nothing.icon
    property alias emptyText: nothing.text
    property alias emptyHint: nothing.hint
    readonly property alias list: rows
    readonly property alias empty: nothing

    Stack {
        id: head

        x: Theme.margin
        y: Theme.gap
        width: root.width - 2 * x
    }

    EmptyState {
        id: nothing

        x: head.x
        y: rows.y
        width: head.width
        visible: text !== "" && rows.count === 0
    }

    CardList {
        id: rows

        name: "list"
        y: head.height > 0 ? head.y + head.height : 0
        header: root.pulls ? "ui://common/ListHeader" : ""
        footer: root.pulls ? "ui://common/ListFooter" : ""
    }
}
