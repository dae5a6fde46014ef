// A start and an end of the day as four wheels under their captions, on a card. The code scales the block by
// the stage's height over 1334, to two decimals; the block is made as much narrower, so that it keeps to the
// width it is given at every height.
import QtQuick
import Kit

GroundBox {
    id: root

    // The width that the scaled block takes, and the page whose height the code scales by.
    property real span: Theme.contentWidth
    property real pageHeight: Theme.stageHeight + Theme.statusBar
    property string startHourName
    property string startMinuteName
    property string endHourName
    property string endMinuteName
    property string row: "time"

    width: span / (Math.floor((pageHeight - Theme.statusBar) * 100 / Theme.stageHeight) / 100)
    height: 5 * Theme.wheelRowHeight + 64
    radius: Theme.radius
    transformOrigin: Item.Top

    Cells {
        spacing: 0

        Caption { text: "开始"; horizontalAlignment: Text.AlignHCenter }
        Caption { text: "结束"; horizontalAlignment: Text.AlignHCenter }
    }

    WheelBox {
        y: 64
        width: parent.width

        Wheel { name: root.startHourName; row: root.row }
        Wheel { name: root.startMinuteName; row: root.row }
        Wheel { name: root.endHourName; row: root.row }
        Wheel { name: root.endMinuteName; row: root.row }
    }
}
