// A stroke along a circle, filled from its start. Angles are degrees, clockwise from twelve o'clock.
import QtQuick
import QtQuick.Shapes
import Kit

Group {
    id: root

    readonly property string primitive: "arc"
    property real fill: 1
    property real startAngle: 0
    property real sweep: 360
    property real thickness: 16
    property color color: Theme.accent
    property bool roundCaps: true

    // Qt's software renderer keeps a dangling node for a shape that leaves its window and comes back, and
    // crashes on the next frame; so a shape lives only while it is in a window.
    Loader {
        anchors.fill: parent
        active: root.Window.window !== null && root.fill > 0
        visible: active

        sourceComponent: Component {
            Shape {
                // Smooth in a multisampled layer of its own where Qt draws with a graphics API: the window
                // has no multisampling, which a software GL pays for at every pixel of every frame.
                layer.enabled: root.GraphicsInfo.api !== GraphicsInfo.Software
                layer.samples: 4
                layer.smooth: true

                ShapePath {
                    strokeColor: root.color
                    strokeWidth: root.thickness
                    fillColor: "transparent"
                    capStyle: root.roundCaps ? ShapePath.RoundCap : ShapePath.FlatCap

                    PathAngleArc {
                        centerX: root.width / 2
                        centerY: root.height / 2
                        radiusX: (root.width - root.thickness) / 2
                        radiusY: (root.height - root.thickness) / 2
                        startAngle: root.startAngle - 90
                        sweepAngle: root.sweep * Math.min(1, root.fill)
                    }
                }
            }
        }
    }
}
