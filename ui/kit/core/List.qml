// A scroll pane whose rows the code makes and places.
import QtQuick

ScrollPane {
    // The rows' component: a name in the list's own package, "ui://package/component", or one written in place.
    property string row
    property Component delegate: null
    // Rows side by side in a vertical list; one above the other in a horizontal one.
    property int columns: 1
    // Rows keep their own width and wrap like words. Not for recycling lists.
    property bool flow: false
    // Rows are sized across the list to fill their column; otherwise they are centred in it.
    property bool stretch: true
    property real spacing: 0
    property real columnSpacing: spacing
    property real startPadding: 0
    property real sidePadding: 0
    // Comes to rest with a row at its start.
    property bool snap: false
    // What a tap does to the rows' `selected`: "none", "single" or "multiple".
    property string selection: "none"
    // Set by the code.
    property int count: 0

    primitive: "list"
    extent: 0
}
