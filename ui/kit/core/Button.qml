// A tappable widget with no look of its own.
import QtQuick

Widget {
    property string title
    property string icon
    property bool selected: controller !== null && controller.index === page
    // A tap toggles `selected`, before any handler runs.
    property bool checkable: false
    // A tap turns `controller` to `page`, and the button is selected on that page: tabs and radio buttons.
    property Controller controller: null
    property int page: 0
    property bool sound: true
    // How far beyond its edges the button still takes a touch.
    property real touchMargin: 0

    // For changes of look alone, such as showing a password.
    signal clicked

    // What a screen reader says: its title, and whether it is selected. A press through it is a tap.
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.checkable: checkable || controller !== null
    Accessible.checked: selected
    primitive: "button"
}
