// A cell of the older bath-heater panel's grid that is no key: a heading, or room beside one.
import QtQuick
import Kit

Item {
    property alias text: heading.text
    // A cell of a row of keys, rather than of the heading's row.
    property bool tall: false

    // A reader reads the heading, and says of an empty cell that it is one.
    Accessible.role: text ? Accessible.Heading : Accessible.StaticText
    Accessible.name: text || "空位"
    height: tall ? Theme.keyHeight : 72

    Caption {
        id: heading

        anchors.centerIn: parent
        width: implicitWidth
    }
}
