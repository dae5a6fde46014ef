// A sub account: its picture, name and number, and a mark on the user's own.
import QtQuick
import Kit

Widget {
    id: root

    height: 136

    Controller { id: c1; name: "c1"; pages: ["other", "me"] }

    Surface {}

    Widget {
        name: "photo"
        x: Theme.margin
        y: 20
        width: 96
        height: 96

        Avatar { name: "n7"; size: 96 }
    }

    Stack {
        x: 160
        width: root.width - x - Theme.margin - (me.visible ? me.width + Theme.smallGap : 0)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Title { name: "userName"; width: parent.width }
        Caption { name: "tel" }
    }

    Badge { id: me; x: root.width - width - Theme.margin; anchors.verticalCenter: parent.verticalCenter; visible: c1.page === "me"; text: "我"; tint: Theme.accent; pale: true }
}
