// A list's row that forms one card with its neighbours. The code says which row opens it and which closes it.
import QtQuick
import Kit

Button {
    id: root

    property bool opens: false
    property bool closes: false
    // Whether it darkens under a finger.
    property bool tappable: true
    // Where the line beneath it begins.
    property real lineInset: Theme.margin
    readonly property color _ground: Theme.press(Theme.card, pressed && tappable)

    Accessible.role: Accessible.Button
    Accessible.name: title
    width: parent?.width ?? Theme.contentWidth
    height: Theme.tallRowHeight
    sound: tappable

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root._ground
    }

    Rectangle {
        y: root.opens ? Theme.radius : 0
        width: root.width
        height: root.height - y - (root.closes ? Theme.radius : 0)
        color: root._ground
    }

    Box {
        name: "line"
        x: root.lineInset
        y: root.height - height
        width: root.width - x
        height: Theme.line
        color: root.closes ? Theme.clear : Theme.track
    }
}
