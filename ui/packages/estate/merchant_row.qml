// A merchant: its picture, name with the brand mark, address and labels.
import QtQuick
import Kit

Widget {
    id: root

    property bool tagsShown: true

    // A family service's row only tells.
    Accessible.role: tagsShown ? Accessible.Button : Accessible.StaticText
    Accessible.name: name.text
    height: 200

    Surface { pressed: root.tagsShown && root.pressed }

    ImageLoader {
        name: root.tagsShown ? "loader" : "com_image"
        x: 24
        y: 24
        width: 200
        height: 152
        fill: "cover"
        emptyIcon: "storefront"

        Rectangle { anchors.fill: parent; anchors.margins: -20; radius: 40; color: "transparent"; border.width: 20; border.color: Theme.card }
    }
    Row {
        x: 248
        y: 28
        width: root.width - x - Theme.margin
        spacing: 8

        Title {
            id: name

            name: root.tagsShown ? "title_text" : "title"
            width: Math.min(implicitWidth, parent.width - (brand.visible ? brand.width + 8 : 0))
        }
        Badge { id: brand; name: root.tagsShown ? "brand_mark" : "brand"; text: "品牌"; elide: Text.ElideNone; tint: Theme.light; pale: true; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        x: 248
        y: 84
        width: root.width - x - Theme.margin
        spacing: 6

        Icon { icon: "place"; size: Theme.smallIconSize; color: Theme.secondary }
        Caption { name: root.tagsShown ? "address_text" : "address"; width: parent.width - 42 }
    }
    Caption { name: "distance"; visible: text !== ""; x: root.width - width - Theme.margin; y: 88 }
    List {
        name: "tagList"
        visible: root.tagsShown
        x: 248
        y: 128
        width: root.width - x - Theme.margin
        height: 48
        horizontal: true
        spacing: 8
        scrollable: false
        row: "ui://estate/Item维修类型"
    }
}
