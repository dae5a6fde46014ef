// Keys in rows of three, or of `columns`.
import QtQuick
import Kit

Cells {
    // Lower keys, for a crowded panel on a short screen.
    property bool compact: false

    columns: 3
}
