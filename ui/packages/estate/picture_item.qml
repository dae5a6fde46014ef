// One picture of a merchant.
import QtQuick
import Kit

Widget {
    height: 220

    Rectangle { anchors.fill: parent; radius: 20; color: Theme.track }
    ImageLoader { name: "loader"; anchors.fill: parent; fill: "cover"; emptyIcon: "image" }
    Rectangle { anchors.fill: parent; anchors.margins: -20; radius: 40; color: "transparent"; border.width: 20; border.color: Theme.page }
}
