// A model on the add page.
import QtQuick
import Kit

ListRow {
    disc: true
}
