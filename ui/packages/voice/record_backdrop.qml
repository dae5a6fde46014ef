// Tints a device's panel while it records, so that nobody takes it for the live one.
import QtQuick
import Kit

Widget {
    width: Theme.stageWidth
    height: Theme.stageHeight

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.wash(Theme.accent) }
            GradientStop { position: 1; color: Qt.alpha(Theme.accent, 0) }
        }
    }
}
