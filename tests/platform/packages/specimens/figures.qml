// A value as Figure sets it and as a Text that Qt fits to the same room does, one at a time, for the test
// that they match.
import QtQuick
import Kit

Group {
    id: root

    property bool qt: false
    property string value: "26"
    property real room: 200

    width: Theme.stageWidth
    height: Theme.stageHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Figure {
        x: 40
        y: 40
        visible: !root.qt
        centered: false
        maxWidth: root.room
        value: root.value
    }

    Label {
        x: 40
        y: 40
        width: root.room
        height: Theme.heroSize * 1.22
        visible: root.qt
        text: root.value
        font.pixelSize: Theme.heroSize
        minimumPixelSize: Theme.captionSize
        fontSizeMode: Text.HorizontalFit
        elide: Text.ElideNone
    }
}
