// A picture that covers its area.
import QtQuick
import Kit

Widget {
    id: root

    width: 200
    height: 200
    clip: true

    ImageLoader {
        name: "loader"
        width: root.width
        height: root.height
        fill: "cover"
    }
}
