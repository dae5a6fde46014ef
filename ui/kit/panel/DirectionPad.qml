// Four arrows around a centre key. A key with no name is left out.
import QtQuick
import Kit

GroundBox {
    id: root

    property alias upName: up.name
    property alias downName: down.name
    property alias leftName: left.name
    property alias rightName: right.name
    property alias okName: ok.name
    property alias upIcon: up.icon
    property alias downIcon: down.icon
    property alias leftIcon: left.icon
    property alias rightIcon: right.icon
    property alias okIcon: ok.icon
    property alias okTitle: ok.title
    property alias tint: ok.tint
    property int size: 480

    component Arrow: IconButton {
        glyphSize: 72
        visible: name !== ""
    }

    width: size
    height: size
    radius: size / 2
    color: Theme.card

    Arrow {
        id: up

        anchors.horizontalCenter: parent.horizontalCenter
        size: root.size * 0.3
        icon: "keyboard_arrow_up"
    }

    Arrow {
        id: down

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        size: up.size
        icon: "keyboard_arrow_down"
    }

    Arrow {
        id: left

        anchors.verticalCenter: parent.verticalCenter
        size: up.size
        icon: "keyboard_arrow_left"
    }

    Arrow {
        id: right

        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        size: up.size
        icon: "keyboard_arrow_right"
    }

    RoundButton {
        id: ok

        anchors.centerIn: parent
        visible: name !== ""
        size: root.size * 0.375
        title: icon ? "" : "确定"
        tint: Theme.accent
    }
}
