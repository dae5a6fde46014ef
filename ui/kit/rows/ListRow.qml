// A row that is a button with names of its own: a card in a list, or one of the rows of a RowCard.
import QtQuick
import Kit

Button {
    id: root

    default property alias trailing: face.trailing
    property alias iconName: face.iconName
    property alias tint: face.tint
    property alias muted: face.muted
    property alias disc: face.disc
    property alias titleName: face.titleName
    property alias titleColor: face.titleColor
    property alias subtitle: face.subtitle
    property alias subtitleName: face.subtitleName
    property alias subtitleColor: face.subtitleColor
    property alias value: face.value
    property alias valueName: face.valueName
    property alias valueColor: face.valueColor
    property alias accessory: face.accessory
    property alias divided: face.divided
    property alias centred: face.centred
    property bool on: selected
    property color color: Theme.card
    // Whether a tap leads anywhere: a row that only shows something neither darkens nor clicks.
    property bool tappable: true

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: subtitle
    width: parent?.width ?? Theme.contentWidth
    sound: tappable
    height: disc ? Theme.tallRowHeight : Theme.rowHeight

    Surface {
        name: "ground"
        base: root.color
        pressed: root.pressed && root.tappable
    }

    RowFace {
        id: face

        anchors.fill: parent
        opacity: root.dimmed ? Theme.disabledOpacity : 1
        icon: root.icon
        iconName: "icon"
        title: root.title
        titleName: "title"
        accessory: "chevron"
        on: root.on
        divided: root.Positioner.index > 0 && (root.parent as Column)?.spacing === 0
    }
}
