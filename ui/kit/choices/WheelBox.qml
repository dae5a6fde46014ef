// Wheels side by side over the band that marks the choice, fading out above and below.
import QtQuick
import Kit

GroundBox {
    id: root

    default property alias wheels: cells.data
    // A word after each wheel's choice, such as ["时", "分"].
    property list<string> units

    width: parent?.width ?? Theme.contentWidth
    height: 5 * Theme.wheelRowHeight
    radius: Theme.radius
    color: Theme.card

    Rectangle {
        anchors.centerIn: parent
        width: root.width - 2 * Theme.smallGap
        height: Theme.wheelRowHeight + 8
        radius: Theme.smallRadius
        color: Theme.page
    }

    Cells {
        id: cells

        x: Theme.margin
        width: root.width - 2 * x
        spacing: 0
    }

    Repeater {
        model: root.units.length

        Caption {
            required property int index

            x: cells.x + (index + 0.5) * cells.cellWidth + 56
            height: root.height
            text: root.units[index]
        }
    }

    Rectangle {
        x: Theme.radius
        width: root.width - 2 * x
        height: root.height
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.card, 0.8) }
            GradientStop { position: 0.35; color: Theme.clear }
            GradientStop { position: 0.65; color: Theme.clear }
            GradientStop { position: 1; color: Qt.alpha(Theme.card, 0.8) }
        }
    }
}
