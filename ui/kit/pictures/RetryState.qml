// An empty state that is one button: a tap on any of it tries again, as its hint says. The code names it and
// hears its tap.
import QtQuick
import Kit

Group {
    property alias icon: nothing.icon
    property alias text: nothing.text
    property alias hint: nothing.hint
    property alias retryText: again.title

    width: parent?.width ?? Theme.contentWidth
    height: nothing.height

    EmptyState { id: nothing; width: parent.width }
    HitArea { id: again; title: "重新搜索"; radius: Theme.radius }
}
