// The card that says which house, room or device a page is about.
import QtQuick
import Kit

Widget {
    id: root

    property alias iconName: picture.name

    name: "com_room"
    width: parent?.width ?? Theme.contentWidth
    height: 176

    Surface {}

    IconDisc {
        id: picture

        name: "loader_icon"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        size: 112
    }

    Stack {
        x: picture.x + picture.size + Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x - Theme.margin
        spacing: 4

        Title { name: "text_name"; width: parent.width }
        Caption { name: "text_type"; width: parent.width }
    }
}
