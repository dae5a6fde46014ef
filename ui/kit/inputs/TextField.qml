// A one-line field. Children, such as a TextButton, line up at its right end.
import QtQuick
import Kit

Input {
    id: root

    default property alias trailing: extras.data
    property string icon
    // A word before the text, in place of an icon or after it.
    property string label
    property bool clearable: !password
    // Theme.page where the field lies on white.
    property color ground: Theme.card
    property real radius: Theme.radius
    property bool highlighted: activeFocus
    // Names the eye of a password field.
    property alias revealName: eye.name
    property bool _revealed: false
    readonly property bool _masked: password && !_revealed

    Accessible.role: Accessible.EditableText
    Accessible.name: label || prompt
    width: parent?.width ?? Theme.contentWidth
    height: 104
    leftPadding: head.x + head.width
    rightPadding: width - tail.x
    font.pixelSize: _masked && length > 0 ? 20 : Theme.bodySize
    font.letterSpacing: _masked && length > 0 ? 6 : 0
    echoMode: _masked ? TextInput.Password : TextInput.Normal
    color: enabled && !readOnly ? Theme.text : Theme.secondary

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: root.radius
        color: root.ground
    }

    // Both ends are painted over, since a long text scrolls through the padding. They keep inside the
    // rounded ends, which a pill curves across their corners.
    readonly property real _endInset: radius > Theme.gap ? radius - Math.sqrt(radius ** 2 - (radius - Theme.gap) ** 2)
                                                         : 0

    Rectangle {
        id: head

        x: root._endInset
        y: Theme.gap
        width: lead.x + lead.width + (lead.width > 0 ? Theme.smallGap : 0)
        height: root.height - 2 * y
        color: root.ground

        Row {
            id: lead

            x: Theme.radius - head.x
            spacing: Theme.smallGap

            Icon {
                height: head.height
                visible: root.icon !== ""
                icon: root.icon
                size: 40
                color: root.highlighted ? Theme.accent : Theme.off
            }

            Label {
                width: Math.max(implicitWidth, 128)
                height: head.height
                visible: root.label !== ""
                text: root.label
            }
        }
    }

    Rectangle {
        id: tail

        x: root.width - width - root._endInset
        y: Theme.gap
        width: Math.max(Theme.radius, ends.width + Theme.smallGap) - root._endInset
        height: root.height - 2 * y
        color: root.ground
    }

    Rectangle {
        anchors.fill: parent
        visible: root.highlighted
        radius: root.radius
        color: Theme.clear
        border.width: Theme.line
        border.color: Theme.accent
    }

    Grid {
        id: ends

        x: tail.x
        anchors.verticalCenter: parent.verticalCenter
        rows: 1
        verticalItemAlignment: Grid.AlignVCenter

        IconButton {
            visible: root.clearable && root.activeFocus && root.length > 0 && !root.readOnly
            icon: "cancel"
            size: 72
            glyphSize: 36
            tint: Theme.hint
            onClicked: {
                root.clear();
                root.textEdited();
            }
        }

        IconButton {
            id: eye

            visible: root.password
            icon: root._revealed ? "visibility" : "visibility_off"
            size: 72
            glyphSize: 40
            tint: Theme.off
            onClicked: root._revealed = !root._revealed
        }

        Row {
            id: extras
        }
    }
}
