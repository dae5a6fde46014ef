// The row that ends the list of passwords and adds one.
import QtQuick
import Kit

AddRow {
    title: "添加密码"
}
