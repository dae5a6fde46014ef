// Asks which room a device is in: the room's names as keys.
import QtQuick
import Kit

ListPage {
    title: "选择房间"
    listName: "listTable"
    list.selection: "single"
    columns: 3
    delegate: Key {}
    mainName: "confirmButton"

    Note { name: "contentText"; text: "这个设备放在哪个房间？" }
}
