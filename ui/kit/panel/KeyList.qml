// A list of keys that the code makes: a device's extra or learnt keys.
import QtQuick
import Kit

List {
    width: parent?.width ?? Theme.contentWidth
    height: 4 * (Theme.rowHeight + spacing)
    columns: 3
    spacing: Theme.gap
    row: "ui://common/扩展界面按钮-小"
}
