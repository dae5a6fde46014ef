// The look that all rows share: icon, title, subtitle, value, further controls and an accessory.
import QtQuick
import Kit
import "row_marks.js" as Marks

Group {
    id: root

    default property alias trailing: extras.data
    property alias icon: picture.icon
    property alias iconName: picture.name
    property alias tint: picture.tint
    property alias muted: picture.muted
    // The icon stands in a tinted disc, as a device's does.
    property bool disc: false
    property alias title: heading.text
    property alias titleName: heading.name
    property alias titleColor: heading.color
    property alias subtitle: detail.text
    property alias subtitleName: detail.name
    property alias subtitleColor: detail.color
    property alias value: reading.text
    property alias valueName: reading.name
    property alias valueColor: reading.color
    // "chevron", "check", "radio", "tick" or "". The middle three show `on`.
    property string accessory
    property bool on: false
    // A title alone, in the middle: a key of a grid.
    property bool centred: false
    // A line above the row.
    property bool divided: false
    readonly property bool twoLines: subtitle !== "" && (detail.visible || !visible)
    readonly property bool _hasIcon: picture.url !== "" || picture.hasPicture
    readonly property real _textX: _hasIcon ? picture.x + picture.width + Theme.gap : Theme.margin

    Divider {
        x: root._textX
        width: root.width - x
        visible: root.divided
    }

    IconDisc {
        id: picture

        x: root.disc ? 20 : Theme.radius
        anchors.verticalCenter: parent.verticalCenter
        size: root.disc ? Theme.discSize : 44
        bare: !root.disc || !root._hasIcon
    }

    Label {
        id: heading

        x: root.centred ? 0 : root._textX
        y: (root.height - height) / 2 - (root.twoLines ? 19 : 0)
        width: root.centred ? root.width : reading.x - x - Theme.smallGap
        horizontalAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft
    }

    Caption {
        id: detail

        x: root._textX
        y: root.height / 2 + 6
        width: heading.width
    }

    Label {
        id: reading

        x: extras.x - width - (extras.width > 0 ? Theme.smallGap : 0)
        width: Math.min(implicitWidth, (extras.x - root._textX) * 0.62)
        height: root.height
        color: Theme.secondary
        font.pixelSize: Theme.noteSize
        horizontalAlignment: Text.AlignRight
    }

    Grid {
        id: extras

        x: (root.accessory ? mark.x - 4 : root.width - Theme.radius) - width
        anchors.verticalCenter: parent.verticalCenter
        rows: 1
        spacing: 8
        verticalItemAlignment: Grid.AlignVCenter
    }

    Icon {
        id: mark

        x: root.width - width - (root.accessory === "chevron" ? Theme.smallGap : Theme.radius)
        height: root.height
        icon: Marks.rowMarks[root.accessory]?.[Number(root.on)] ?? ""
        color: root.accessory === "chevron" ? Theme.off : root.on ? Theme.accent : Theme.trackStrong
    }
}
