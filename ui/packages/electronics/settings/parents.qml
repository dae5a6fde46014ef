// A parent device over the devices that it carries.
import QtQuick
import Kit

ListPage {
    title: "父子关系"
    list.spacing: 0
    emptyIcon: "account_tree"
    emptyText: "没有找到这个设备"

    Note { text: "上方是父设备，下方是它带着的子设备" }
}
