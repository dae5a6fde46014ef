// A FormRow that ends in a Toggle.
import QtQuick
import Kit

FormRow {
    property alias switchName: control.name
    readonly property alias toggle: control

    Toggle {
        id: control
    }
}
