// A ListRow that a tap ticks and unticks.
import QtQuick
import Kit

ListRow {
    accessory: "check"
    checkable: true
}
