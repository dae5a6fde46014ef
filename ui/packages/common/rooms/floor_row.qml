// A floor's name, as the top of its card. Every floor but the first keeps a gap above it.
import QtQuick
import Kit

Widget {
    width: Theme.contentWidth
    height: card.y + card.height

    Controller { id: c1; name: "c1"; pages: ["first", "later"] }

    Group {
        id: card

        name: "layer"
        y: c1.page === "first" ? 0 : Theme.gap
        width: parent.width
        height: 96

        JoinedRow { anchors.fill: parent; opens: true; tappable: false; lineInset: 0 }

        Label {
            name: "text_layer_name"
            x: Theme.margin
            width: remove.x - x
            height: parent.height
            font.bold: true
        }

        IconButton {
            id: remove

            name: "delete_layer_view"
            x: parent.width - width - 12
            anchors.verticalCenter: parent.verticalCenter
            icon: "delete_outline"
            glyphSize: Theme.actionIconSize
            tint: Theme.off
        }
    }
}
