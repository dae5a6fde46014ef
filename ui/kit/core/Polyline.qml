// A line through `points`, a list of Qt.point.
import QtQuick
import QtQuick.Shapes
import Kit

Group {
    id: root

    readonly property string primitive: "polyline"
    property var points: []
    property real thickness: 4
    property color color: Theme.accent
    property color fillColor: "transparent"

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: root.color
            strokeWidth: root.thickness
            fillColor: root.fillColor
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathPolyline {
                path: root.points
            }
        }
    }
}
