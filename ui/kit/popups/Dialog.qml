// A DialogCard in the middle of the stage.
import QtQuick
import Kit

Popup {
    id: root

    default property alias items: card.items
    // The card's name; when empty, the code finds the card's children as the dialog's own.
    property alias contentName: card.name
    property alias icon: card.icon
    property alias tint: card.tint
    property alias title: card.title
    property alias titleName: card.titleName
    property alias message: card.message
    property alias messageName: card.messageName
    property alias confirmName: card.confirmName
    property alias confirmText: card.confirmText
    property alias cancelName: card.cancelName
    property alias cancelText: card.cancelText
    property alias danger: card.danger
    readonly property alias confirmButton: card.confirmButton

    DialogCard {
        id: card

        name: "content"
        x: (root.width - width) / 2
        y: Math.round((root.height - root.hiddenBelow - height) * 0.46)
        maxHeight: root.height - 240
        opacity: root.shown
        scale: 0.92 + 0.08 * root.shown
    }
}
