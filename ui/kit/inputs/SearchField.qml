// A field for narrowing a list.
import QtQuick
import Kit

TextField {
    height: Theme.touch
    radius: height / 2
    icon: "search"
    prompt: "搜索"
}
