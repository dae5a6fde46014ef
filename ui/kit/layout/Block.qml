// A Stack whose children's names are its own: the code reaches them as "block/child".
import QtQuick
import Kit

Widget {
    default property alias items: stack.data
    property alias spacing: stack.spacing

    width: parent?.width ?? Theme.contentWidth
    height: stack.height

    Stack {
        id: stack
    }
}
