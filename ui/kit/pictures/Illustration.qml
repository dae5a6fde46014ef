// A picture made of icons: one thing in a halo with a badge, or two things and the link between them.
import QtQuick
import Kit

Group {
    id: root

    property alias icon: subject.icon
    // Lets the code give the main icon an address.
    property alias iconName: subject.name
    property alias tint: subject.tint
    property alias solid: subject.solid
    // A small glyph at the subject's foot that says what to do with it: "touch_app", "power".
    property string badge
    property color badgeTint: tint
    // A second thing to the left, usually "smartphone", and the glyph between the two.
    property string peer
    property string link: "more_horiz"

    width: parent?.width ?? Theme.contentWidth
    height: 380

    Rectangle {
        anchors.centerIn: subject
        width: subject.size * 1.3
        height: width
        radius: width / 2
        color: Qt.alpha(root.tint, 0.06)
    }

    IconDisc {
        id: subject

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root.peer ? size * 0.75 : 0
        size: root.peer ? Math.min(root.height * 0.55, root.width * 0.3) : root.height * 0.72
        tint: url.includes("/") ? urlTint : Theme.accent
    }

    IconDisc {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -subject.size * 0.95
        visible: root.peer !== ""
        icon: root.peer
        size: subject.size * 0.8
    }

    Icon {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -subject.size * 0.22
        visible: root.peer !== ""
        icon: root.link
        size: subject.size * 0.3
        color: root.tint
    }

    IconDisc {
        anchors.right: subject.right
        anchors.bottom: subject.bottom
        visible: root.badge !== ""
        icon: root.badge
        size: subject.size * 0.33
        tint: root.badgeTint
        solid: true
    }
}
