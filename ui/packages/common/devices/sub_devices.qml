// A parent device over the devices that it carries, and a button that adds one: a radio bridge's page.
import QtQuick
import Kit

ListPage {
    id: root

    title: "子设备"
    backName: "back"
    rightName: "settingButton"
    rightIcon: "settings"

    footer: [
        Note {
            width: parent?.width ?? Theme.contentWidth
            centered: true
            text: "还没有子设备，点下方按钮添加窗帘、晾衣架等"
            visible: root.list.count === 1
        },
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
