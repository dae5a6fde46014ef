// A page that picks on wheels: a WheelBox of the children below a line that says what the choice is for.
import QtQuick
import Kit

Page {
    id: root

    default property alias wheels: box.wheels
    property alias units: box.units
    // The line is a Notice with this glyph, or a centred Note without one.
    property string icon
    property string hint

    Stack {
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * x

        Notice { visible: root.icon !== ""; icon: root.icon; text: root.hint }
        Note { visible: root.icon === "" && root.hint !== ""; text: root.hint; centered: true }

        WheelBox { id: box }
    }
}
