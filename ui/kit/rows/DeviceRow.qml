// A device in a list of its kind's partners: its picture, its name with a mark beside it, and its floor and
// room beneath. Children, such as a key that unbinds it, line up at the right. `gone` shows only the name,
// greyed, for a device that the home no longer has.
import QtQuick
import Kit

Group {
    id: root

    default property alias trailing: extras.data
    property alias iconName: picture.name
    property alias nameName: heading.name
    property alias markName: badge.name
    property alias mark: badge.text
    property alias floorName: floor.name
    property alias roomName: room.name
    property bool gone: false
    property bool small: false

    Accessible.role: Accessible.StaticText
    Accessible.name: heading.text
    width: parent?.width ?? Theme.contentWidth
    height: small ? Theme.rowHeight : Theme.tallRowHeight

    Surface {}

    ImageLoader {
        id: picture

        x: Theme.gap + (72 - width) / 2
        y: (root.height - height) / 2
        width: root.small ? 56 : 72
        height: width
        glyphSize: root.small ? 36 : 44
        visible: !root.gone
    }

    Label {
        id: heading

        x: 120
        y: root.gone || floor.text + room.text === "" ? (root.height - height) / 2 : root.height / 2 - height - 2
        width: Math.min(implicitWidth, extras.x - x - (badge.visible ? badge.width + 12 : 0) - Theme.gap)
        color: root.gone ? Theme.hint : Theme.text
    }

    Badge {
        id: badge

        x: heading.x + heading.width + 12
        y: heading.y + (heading.height - height) / 2
        visible: text !== "" && !root.gone
        tint: Theme.light
        pale: true
    }

    Row {
        x: heading.x
        y: root.height / 2 + 4
        spacing: 8
        visible: !root.gone

        Caption { id: floor }
        Caption { text: "·"; visible: floor.text !== "" }
        Caption { id: room }
    }

    Row {
        id: extras

        x: root.width - width - 12
        height: root.height
    }
}
