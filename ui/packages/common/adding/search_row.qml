// A kind, with its group, or a model that the search found.
import QtQuick
import Kit

ListRow {
    disc: true
    titleName: "n4"
    valueName: "group"
}
