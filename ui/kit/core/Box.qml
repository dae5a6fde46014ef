// A named rectangle. Like a Group, the code sees through it.
import QtQuick

Rectangle {
    property string name
    property bool opaque: false
    property bool touchable: true
}
