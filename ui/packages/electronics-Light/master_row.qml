// The first row of a master and its slaves: the master, with its picture, name, floor and room.
import QtQuick
import Kit

Widget {
    id: root

    Accessible.role: Accessible.StaticText
    Accessible.name: name.text
    width: parent?.width ?? Theme.contentWidth
    height: Theme.tallRowHeight

    Surface {}

    ImageLoader { name: "iconLoader"; x: Theme.gap; y: (root.height - height) / 2; width: 72; height: 72; glyphSize: 44 }
    Label { id: name; name: "deviceName"; x: 120; y: 22; width: Math.min(implicitWidth, root.width - x - badge.width - 2 * Theme.gap) }
    Badge { id: badge; x: name.x + name.width + 12; y: name.y + (name.height - height) / 2; text: "主控"; tint: Theme.light; pale: true }
    Row {
        x: name.x
        y: 70
        spacing: 8

        Caption { id: floor; name: "layName" }
        Caption { text: "·"; visible: floor.text !== "" }
        Caption { name: "roomName" }
    }
}
