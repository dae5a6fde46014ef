// One photo of a feedback: the tile that adds one, or the photo with its upload's state and a key that
// takes it away again.
import QtQuick
import Kit

Widget {
    id: root

    // Set where the photo lies on a card and not on the page: the colour that rounds its corners.
    property bool onCard: false

    width: 216
    height: 216

    Button {
        name: "com_addpic"
        anchors.fill: parent
        Accessible.name: "添加照片"

        Surface { base: Theme.card; pressed: parent.pressed; radius: 20 }
        Stack {
            anchors.centerIn: parent
            width: parent.width
            spacing: 8

            Icon { icon: "add_a_photo"; size: 56; color: Theme.accent }
            Caption { name: "text"; text: "添加照片"; horizontalAlignment: Text.AlignHCenter }
        }
    }

    ImageLoader {
        id: picture

        name: "loader"
        anchors.fill: parent
        fill: "cover"
        emptyIcon: "image"
    }
    // Rounds the photo's corners against the page.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -20
        radius: 40
        visible: picture.visible
        color: "transparent"
        border.width: 20
        border.color: root.onCard ? Theme.card : Theme.page
    }

    Group {
        name: "loading"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; radius: 20; color: Qt.rgba(0.09, 0.11, 0.13, 0.45) }
        Spinner { anchors.centerIn: parent; size: 72; tint: Theme.inverse; visible: parent.visible }
    }

    Button {
        name: "reupload"
        anchors.fill: parent
        Accessible.name: "重新上传"

        Rectangle { anchors.fill: parent; radius: 20; color: Qt.rgba(0.09, 0.11, 0.13, 0.55) }
        Stack {
            anchors.centerIn: parent
            width: parent.width
            spacing: 4

            Icon { icon: "refresh"; size: 56; color: Theme.inverse }
            Caption { text: "重新上传"; color: Theme.inverse; horizontalAlignment: Text.AlignHCenter }
        }
    }

    IconButton {
        name: "com_delete"
        x: parent.width - width + 16
        y: -16
        icon: "cancel"
        tint: Theme.fault
        Accessible.name: "删除照片"
    }
}
