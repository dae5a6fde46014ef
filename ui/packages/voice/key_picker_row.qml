// One key of a switch panel: its number, and an arrow that the code may show.
import QtQuick
import Kit

ListRow {
    icon: "icon:toggle_on/light"
    accessory: ""
    color: Theme.card

    Group { name: "rightArrow"; visible: false }
}
