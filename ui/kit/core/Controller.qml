// A named state of a component. The code turns its pages; looks bind to `index` or `page`.
import QtQuick

Item {
    readonly property string primitive: "controller"
    property string name
    property var pages: []
    // Give this alone where the pages need no names.
    property int count: pages.length
    property int index: 0
    readonly property string page: pages[index] ?? ""

    visible: false
}
