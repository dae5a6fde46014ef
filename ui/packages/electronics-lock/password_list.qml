// The unlock passwords stored in a lock, each with its kind and state, and the row that adds one.
import QtQuick
import Kit

ListPage {
    title: "管理密码"
    backName: "back_btn"
    listName: "list"

    Note { text: "点按密码可修改或锁定，点按右侧图标删除。" }
}
