// A round portrait. It is a loader, and shows a figure until it has a picture.
import QtQuick
import Kit

ImageLoader {
    id: root

    property int size: Theme.discSize
    // The colour behind the avatar: the picture's corners are painted over with it.
    property color ground: Theme.card

    width: size
    height: size
    clip: true
    fill: "cover"
    emptyIcon: "person"
    errorIcon: "person"
    glyphSize: size * 0.6
    tint: Theme.accent

    Surface {
        base: Theme.wash(root.tint)
        radius: width / 2
    }

    Rectangle {
        anchors.centerIn: parent
        visible: root.hasPicture
        width: root.size * 1.5
        height: width
        radius: width / 2
        color: Theme.clear
        border.width: root.size / 4
        border.color: root.ground
    }
}
