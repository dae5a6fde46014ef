// One side of the binding of keys to lights: a key with the lights that it drives, or a light with the keys
// that drive it. The head names it and its place; each row below is a partner that can be unbound.
import QtQuick
import Kit

ListPage {
    id: page

    property string caption

    emptyIcon: "link_off"

    Card {
        Row {
            spacing: Theme.gap

            ImageLoader { name: "iconLoader"; width: 96; height: 96; glyphSize: 56 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.contentWidth - 2 * Theme.margin - 96 - Theme.gap - Theme.touch
                spacing: 8

                Title { name: "deviceName"; width: parent.width }
                Row {
                    spacing: 8

                    Caption { name: "layName" }
                    Caption { text: "·" }
                    Caption { name: "roomName" }
                }
            }
            IconButton { name: "btn_edit"; anchors.verticalCenter: parent.verticalCenter; icon: "edit"; Accessible.name: "改名" }
        }
    }
    SectionHeader { text: page.caption }
}
