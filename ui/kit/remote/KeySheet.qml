// An inner page of a panel: a heading over a list of keys that the code fills. Its names are its own when
// it has a name.
import QtQuick
import Kit

Widget {
    id: root

    property alias heading: header.text
    property alias listName: keys.name
    property alias row: keys.row
    property alias columns: keys.columns
    property alias emptyIcon: empty.icon
    property alias emptyText: empty.text
    property alias emptyHint: empty.hint

    primitive: name ? "widget" : ""
    width: parent?.width ?? Theme.contentWidth

    SectionHeader {
        id: header

        text: "更多按键"
    }

    KeyList {
        id: keys

        name: "list"
        y: header.height + Theme.smallGap
        height: root.height - y
    }

    EmptyState {
        id: empty

        y: keys.y
        visible: keys.count === 0
        icon: "apps"
        text: "还没有更多按键"
    }
}
