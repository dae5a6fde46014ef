// How far something has come. Draw it from `fraction`.
import QtQuick

Widget {
    property real value: 0
    property real max: 100
    readonly property real fraction: max > 0 ? Math.max(0, Math.min(1, value / max)) : 0

    Accessible.role: Accessible.ProgressBar
    primitive: "progress"
}
