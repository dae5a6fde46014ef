// A window on content larger than itself. The code sees through it, as through a Group.
import QtQuick

Group {
    id: root

    property string primitive: "scroll"
    default property alias content: body.data
    readonly property Item holder: body
    property bool horizontal: false
    property bool scrollable: true
    // Comes to rest on whole multiples of its own size.
    property bool paged: false
    // Components revealed by pulling beyond the start and the end: "ui://package/component".
    property string header
    property string footer
    // Room left after the content.
    property real endPadding: 0
    property real extent: endPadding + (horizontal ? body.childrenRect.x + body.childrenRect.width
                                                   : body.childrenRect.y + body.childrenRect.height)
    // Set by the code; beyond its range while the content is pulled.
    property real position: 0

    clip: true

    children: Item {
        id: body

        x: root.horizontal ? -root.position : 0
        y: root.horizontal ? 0 : -root.position
        width: root.width
        height: root.height
    }
}
