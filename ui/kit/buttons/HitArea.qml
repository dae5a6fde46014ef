// Makes all of its parent a button, with no look but a shade under the finger.
import QtQuick
import Kit

Button {
    id: root

    property alias radius: shade.radius

    Accessible.role: Accessible.Button
    Accessible.name: title
    anchors.fill: parent

    Surface {
        id: shade

        base: Theme.clearShade
        pressed: root.pressed
    }
}
