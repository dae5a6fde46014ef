// A row with a title, for the lists of the UI layer's own tests.
import QtQuick
import Kit

Button {
    width: 300
    height: 100

    Label { name: "title"; text: parent.title }
    Button { name: "remove"; x: parent.width - width; width: 80; height: 80 }
}
