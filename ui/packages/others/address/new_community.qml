// Adds a residential community that the picker does not know.
import QtQuick
import Kit

ScrollPage {
    title: "添加小区"
    mainName: "add"
    mainText: "添加"
    spacing: Theme.smallGap

    SectionHeader { text: "小区名称" }
    TextField { name: "xq"; icon: "apartment"; prompt: "最多 15 个字" }
}
