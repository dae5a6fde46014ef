// A parent device over the devices that it carries, and a button that adds one: a radio bridge's page.
import QtQuick
import Kit

ListPage {
    id: root

    title: "子设备"
    backName: "back"
    rightName: "settingButton"
    rightIcon: "settings"

    // The parent's own row alone: the room below it says what the page is for.
    overlay: EmptyState {
        x: Theme.margin
        y: Theme.barBottom + Theme.gap + Theme.tallRowHeight
        width: Theme.contentWidth
        visible: root.list.count === 1
        icon: "settings_remote"
        tint: Theme.accent
        text: "还没有子设备"
        hint: "点下方按钮添加，添加后的设备会列在这里"
    }

    footer: [
        Widget {
            name: "addBtn"
            width: parent?.width ?? Theme.contentWidth
            height: add.height

            PrimaryButton {
                id: add

                name: "addBtn"
                width: parent.width
                icon: "add"
                title: "添加子设备"
            }
        }
    ]
}
