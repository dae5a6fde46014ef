// One entry of the debug network log: when it came and what it was.
import QtQuick
import Kit

ListRow {
    color: Theme.card
    height: Theme.rowHeight
}
