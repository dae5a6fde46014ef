// A floor's name above its rooms.
import QtQuick
import Kit

Item {
    width: parent?.width ?? Theme.contentWidth
    height: header.height

    SectionHeader { id: header; name: "title" }
}
