// A device that joined during a batch: its kind's picture and its name, on one card with its neighbours.
import QtQuick
import Kit

JoinedRow {
    id: root

    tappable: false
    title: face.title
    lineInset: Theme.margin + 88 + Theme.gap

    RowFace {
        id: face

        anchors.fill: parent
        iconName: "icon"
        disc: true
        titleName: "title"
        accessory: ""

        Icon { icon: "check_circle"; color: Theme.good; size: Theme.smallIconSize }
    }
}
