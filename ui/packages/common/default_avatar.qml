// The picture of a user who has none.
import QtQuick
import Kit

Widget {
    id: root

    width: 128
    height: 128

    IconDisc { icon: "icon:person/accent"; size: Math.min(root.width, root.height) }
}
