// A card with one row of a remote's lesser keys.
import QtQuick
import Kit

GroundBox {
    default property alias keys: row.data

    width: parent?.width ?? Theme.contentWidth
    height: row.height + Theme.gap + Theme.smallGap
    radius: Theme.radius
    color: Theme.card

    Spread {
        id: row

        y: Theme.gap
    }
}
