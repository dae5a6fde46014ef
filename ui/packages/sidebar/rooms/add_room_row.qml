// The row that ends a floor's rooms and adds one.
import QtQuick
import Kit

JoinedRow {
    height: Theme.rowHeight
    closes: true

    Icon { x: 20; width: Theme.discSize; height: parent.height; icon: "add"; color: Theme.accent }
    Label { x: 132; height: parent.height; text: "添加房间"; color: Theme.accent }
}
