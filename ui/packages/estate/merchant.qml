// A merchant in full: its picture, name and address, more pictures, and a key that calls it.
import QtQuick
import Kit

ScrollPage {
    title: "商家详情"
    mainName: "btn_call"
    mainText: "联系商家"

    Stack {
        name: "com_content"
        width: parent.width

        Widget {
            name: "com_head"
            width: parent.width
            height: 380

            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.wash(Theme.accent) }
            Icon { anchors.centerIn: parent; icon: "storefront"; size: 120; color: Theme.accent; opacity: 0.35 }
            ImageLoader { name: "img_head"; anchors.fill: parent; fill: "cover" }
            Rectangle { anchors.fill: parent; anchors.margins: -28; radius: 56; color: "transparent"; border.width: 28; border.color: Theme.page }
        }
        Card {
            Row {
                spacing: Theme.smallGap
                width: parent.width

                Title { id: name; name: "text_name"; width: Math.min(implicitWidth, parent.width - 100) }
                Badge { name: "brand"; text: "品牌"; elide: Text.ElideNone; tint: Theme.light; pale: true; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                spacing: 8
                width: parent.width

                Icon { icon: "place"; size: Theme.smallIconSize; color: Theme.secondary }
                Note { name: "text_address"; width: parent.width - 44 }
            }
        }
        SectionHeader { text: "商家图片" }
        List {
            name: "list"
            width: parent.width
            height: 0
            columns: 2
            spacing: Theme.smallGap
            scrollable: false
            row: "ui://estate/ListImage"
        }
    }
}
