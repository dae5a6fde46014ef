// The busy indicator.
import QtQuick
import Kit

Widget {
    width: 200
    height: 200

    Rectangle {
        anchors.fill: parent
        radius: Theme.sheetRadius
        color: Theme.toast
    }

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        size: 72
        tint: Theme.inverse
        trackColor: Theme.secondary
    }

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 132
        text: "请稍候"
        color: Theme.inverse
    }
}
