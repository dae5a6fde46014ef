// One column of a picker: five rows show, and the middle one is the choice. Goes in a WheelBox.
import QtQuick
import Kit

List {
    readonly property Component _defaultRow: WheelRow {}

    width: Theme.contentWidth
    height: 5 * Theme.wheelRowHeight
    snap: true
    delegate: row ? null : _defaultRow
}
