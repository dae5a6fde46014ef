// A device that a parent device carries, under the parent's row.
import QtQuick
import Kit

ListRow {
    disc: true
    iconName: "n16"
    titleName: "deviceName"
    subtitleName: "roomNameText"
}
