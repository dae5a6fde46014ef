// A FormRow that ends in a Toggle.
import QtQuick
import Kit

FormRow {
    id: row

    property alias switchName: control.name
    readonly property alias toggle: control

    Toggle {
        id: control

        Accessible.name: row.title
    }
}
