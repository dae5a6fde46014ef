// A named card or pad with rounded corners: a Box that draws as Surface does, from corners shared by every
// ground of its radius and colour, where a Rectangle with a radius paints its own at every opening of its
// screen. Like a Group, the code sees through it.
import QtQuick
import Kit

Ground {
    property string name
    property bool opaque: false
    property bool touchable: true
}
