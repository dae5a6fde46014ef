// A central-air gateway over the indoor units behind it, and the button that adds one.
import QtQuick
import Kit

ListPage {
    id: root

    title: "中央空调中控"
    backName: "back"
    listName: "list"

    footer: [
        Note {
            width: parent?.width ?? Theme.contentWidth
            centered: true
            text: "还没有室内机，点下方按钮按地址添加"
            visible: root.list.count === 1
        },
        PrimaryButton { name: "addBtn"; width: parent?.width ?? Theme.contentWidth; icon: "add"; title: "添加室内机" }
    ]
}
