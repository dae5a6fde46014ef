// Ends the list of custom keys.
import QtQuick
import Kit

AddRow {
    title: "添加自定义按键"
}
