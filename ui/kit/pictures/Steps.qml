// Numbered instructions on a card.
import QtQuick
import Kit

Card {
    id: root

    property list<string> steps
    property color tint: Theme.accent

    visible: steps.length > 0

    Repeater {
        model: root.steps.length

        Paragraph {
            id: step

            required property int index

            width: root.width - 2 * root.padding
            leftPadding: 64
            text: root.steps[index]

            Badge {
                width: 44
                height: 44
                text: step.index + 1
                tint: root.tint
                pale: true
                font.pixelSize: Theme.captionSize
                font.bold: true
            }
        }
    }
}
