// The name of a new security mode, at most eight Chinese characters.
import QtQuick
import Kit

NamePage {
    title: "添加设防模式"
    caption: "模式名称"
    hint: "最多 8 个字，例如“离家”“睡眠”"
    confirmText: "确定"
}
