// The estate's entrance: the property company's picture with the community's and the company's names, the
// services it offers, and a key that calls it.
import QtQuick
import Kit

Page {
    id: page

    title: "物业服务"
    mainName: "btn_left"
    mainText: "联系物业"

    Stack {
        x: Theme.margin
        y: Theme.gap
        width: Theme.contentWidth

        Widget {
            name: "com_head"
            width: parent.width
            height: 300

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.wash(Theme.accent)
            }
            Icon {
                anchors.centerIn: parent
                icon: "apartment"
                size: 120
                color: Theme.accent
                opacity: 0.35
            }
            ImageLoader {
                name: "img_head"
                anchors.fill: parent
                fill: "cover"
            }
            // Darkens the picture's foot under the names, over the card's whole height so that its corners
            // are the card's.
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                gradient: Gradient {
                    GradientStop { position: 0.5; color: "transparent" }
                    GradientStop { position: 1; color: Qt.rgba(0.09, 0.11, 0.13, 0.5) }
                }
            }
            // Rounds the picture's corners against the page.
            Rectangle { anchors.fill: parent; anchors.margins: -28; radius: 56; color: "transparent"; border.width: 28; border.color: Theme.page }
            Stack {
                x: Theme.margin
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                width: parent.width - 2 * Theme.margin
                spacing: 2

                Title { name: "title"; text: "我的小区"; color: Theme.inverse; width: parent.width }
                Label { name: "estate_title"; text: "物业服务中心"; color: Theme.inverse; font.pixelSize: Theme.noteSize; width: parent.width }
            }
        }

        SectionHeader { text: "物业服务" }
    }

    List {
        name: "tableview"
        y: 420
        width: page.width
        height: page.bodyHeight - y
        columns: 3
        spacing: Theme.smallGap
        sidePadding: Theme.margin
        row: "ui://estate/Item-物业服务"
    }
}
