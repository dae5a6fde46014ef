// A row of a RowCard whose parts the code finds as the page's own children. With `buttonName` the
// whole row is a button.
import QtQuick
import Kit

RowFace {
    id: root

    property alias buttonName: button.name

    width: parent?.width ?? Theme.contentWidth
    height: disc || twoLines ? Theme.tallRowHeight : Theme.rowHeight
    accessory: buttonName ? "chevron" : ""
    divided: Positioner.index > 0

    children: HitArea {
        id: button

        z: -1
        visible: root.buttonName !== ""
    }
}
