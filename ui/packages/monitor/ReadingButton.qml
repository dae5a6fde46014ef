// A current reading and its change within the hour. A tap brings its curve to the front.
import QtQuick
import Kit

Button {
    id: root

    property alias unit: unitLabel.text
    property color tint: Theme.accent

    width: (Theme.contentWidth - Theme.gap) / 2
    height: 208

    Surface { pressed: root.pressed }

    Label { id: heading; x: Theme.radius; y: 20; text: root.title; color: Theme.secondary; font.pixelSize: Theme.noteSize }

    Row {
        x: root.width - width - Theme.radius
        anchors.verticalCenter: heading.verticalCenter
        spacing: 4

        IconDisc { name: "arrowUp"; y: 4; bare: true; size: 28; icon: "arrow_upward"; tint: Theme.heat }
        IconDisc { name: "arrowDown"; y: 4; bare: true; size: 28; icon: "arrow_downward"; tint: Theme.cool; visible: false }
        Caption { name: "deltaText" }
    }

    Label { id: value; name: "valueText"; x: Theme.radius; y: 58; text: "--"; font.pixelSize: Theme.figureSize }
    Label { id: unitLabel; name: "unitText"; x: value.x + value.width + 8; anchors.baseline: value.baseline; color: Theme.secondary }
    ProgressBar { name: "progress"; x: Theme.radius; y: 168; width: root.width - 2 * x; height: 12; tint: root.tint }
}
