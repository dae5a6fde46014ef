// Keys in rows of three, or of `columns`.
import QtQuick
import Kit

Cells {
    columns: 3
}
