// A named place or set of items. The code sees through it: its children belong to the component around it.
import QtQuick

Item {
    property string name
    // Catches touches even with no handler, so that nothing beneath gets them.
    property bool opaque: false
    // When false, touches pass through this item and everything in it.
    property bool touchable: true
}
