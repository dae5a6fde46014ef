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

    // Qt's software renderer keeps a dangling node for a shape that leaves its window and comes back, and
    // crashes on the next frame; so a shape lives only while it is in a window.
    Loader {
        anchors.fill: parent
        active: root.Window.window !== null
        visible: active

        sourceComponent: Component {
            Shape {
                // Smooth in a multisampled layer of its own where Qt draws with a graphics API: the window
                // has no multisampling, which a software GL pays for at every pixel of every frame.
                layer.enabled: root.GraphicsInfo.api !== GraphicsInfo.Software
                layer.samples: 4
                layer.smooth: true
                // Round caps and joins reach half the stroke beyond the points.
                layer.sourceRect: Qt.rect(-root.thickness, -root.thickness, width + 2 * root.thickness,
                                          height + 2 * root.thickness)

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
    }
}
