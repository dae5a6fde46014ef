// A button that shows its choice as `title` and opens a list of the others.
import QtQuick

Button {
    property var items: []
    property var values: []
    // Laid over the whole stage. It holds a List named "list" whose rows have `title` and `selected`, and
    // is told where the button is through `property rect anchor`. A tap anywhere closes it.
    property Component popup: null
    // Set by the code.
    property bool open: false

    Accessible.role: Accessible.ComboBox
    Accessible.name: title
    primitive: "dropdown"
}
