// One picture of a merchant.
import QtQuick
import Kit

Widget {
    height: 220

    Rectangle { anchors.fill: parent; radius: 20; color: Theme.track }
    ImageLoader { name: "loader"; anchors.fill: parent; fill: "cover"; emptyIcon: "image" }
    // Rounds the picture's corners; no wider than the gap between two pictures, so that it never cuts the next.
    Rectangle { anchors.fill: parent; anchors.margins: -Theme.smallGap; radius: 20 + Theme.smallGap; color: "transparent"; border.width: Theme.smallGap; border.color: Theme.page }
}
