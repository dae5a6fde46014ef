// The camera's picture, for the code of the account to join.
import QtQuick
import Kit

ScrollPage {
    title: "扫描二维码"

    Item {
        width: Theme.contentWidth
        height: width

        Rectangle { anchors.fill: parent; color: Theme.text }
        Icon { anchors.centerIn: parent; icon: "photo_camera"; size: 120; color: Theme.secondary }
        Group { name: "camera"; anchors.fill: parent; clip: true }

        // Rounds the picture's corners by painting the page over them.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -border.width
            radius: Theme.radius + border.width
            color: Theme.clear
            border.width: Theme.smallGap
            border.color: Theme.page
        }

        Repeater {
            model: 4

            Item {
                required property int index

                anchors.fill: parent
                anchors.margins: 72
                rotation: 90 * index

                Rectangle { width: 72; height: 8; radius: 4; color: Theme.inverse }
                Rectangle { width: 8; height: 72; radius: 4; color: Theme.inverse }
            }
        }
    }

    Stack {
        spacing: 8
        topPadding: Theme.smallGap

        Title { text: "扫描家人的二维码"; centered: true }
        Note { text: "请家人打开「个人中心 › 我的二维码」\n对准后会自动识别"; centered: true }
    }
}
