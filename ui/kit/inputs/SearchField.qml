// A field for narrowing a list.
import QtQuick
import Kit

TextField {
    Accessible.role: Accessible.EditableText
    Accessible.name: prompt
    Accessible.searchEdit: true
    height: Theme.touch
    radius: height / 2
    icon: "search"
    prompt: "搜索"
}
