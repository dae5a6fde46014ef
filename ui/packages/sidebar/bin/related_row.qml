// A device that goes back with a removed one, and what it is to it.
import QtQuick
import Kit

Widget {
    width: Theme.contentWidth
    height: Theme.rowHeight

    Surface {}
    RowFace { anchors.fill: parent; titleName: "text_name"; valueName: "text_tag" }
}
