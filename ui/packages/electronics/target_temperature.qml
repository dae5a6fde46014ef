// The temperature that a bath heater holds the room at, from 25 to 60 degrees.
import QtQuick
import Kit

ListPage {
    title: "目标温度"
    listName: "listTable"
    list.selection: "single"
    columns: 4
    delegate: Key {}
    mainName: "confirmButton"

    Note { text: "浴霸将把浴室保持在所选的温度。"; centered: true }
}
