// A slave of a master light: its picture, name, floor and room, or a word that it has been deleted.
import QtQuick
import Kit

Widget {
    id: root

    Accessible.role: Accessible.StaticText
    Accessible.name: name.text
    width: parent?.width ?? Theme.contentWidth
    height: Theme.rowHeight

    Controller { id: c1; name: "c1"; pages: ["present", "deleted"] }

    Surface {}

    ImageLoader { name: "iconLoader"; x: Theme.gap + 8; y: (root.height - height) / 2; width: 56; height: 56; glyphSize: 36; visible: c1.page === "present" }
    Label { id: name; name: "deviceName"; x: 120; y: c1.page === "present" ? 16 : (root.height - height) / 2; width: root.width - x - Theme.gap; color: c1.page === "present" ? Theme.text : Theme.hint }
    Row {
        x: name.x
        y: 62
        spacing: 8
        visible: c1.page === "present"

        Caption { id: floor; name: "layName" }
        Caption { text: "·"; visible: floor.text !== "" }
        Caption { name: "roomName" }
    }
}
