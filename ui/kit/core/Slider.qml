// A value that a finger drags. Draw it from `fraction`, and name the handle "grip".
import QtQuick

Widget {
    property real value: 0
    property real min: 0
    property real max: 100
    property bool wholeNumbers: false
    property bool vertical: false
    // The distance from each end to the end of the grip's travel.
    property real inset: 0
    readonly property real fraction: max > min ? Math.max(0, Math.min(1, (value - min) / (max - min))) : 0

    // The fraction that a finger at this point asks for. A dial overrides it.
    function fractionAt(x: real, y: real): real {
        return vertical ? 1 - (y - inset) / (height - 2 * inset) : (x - inset) / (width - 2 * inset);
    }

    Accessible.role: Accessible.Slider
    primitive: "slider"
}
