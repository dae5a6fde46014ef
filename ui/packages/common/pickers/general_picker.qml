// The page around the general device picker: its title, its back key and the room-tabbed list.
import QtQuick
import Kit

Page {
    title: "选择设备"
    backName: "backButton"

    Group {
        name: "middleBlankContent"
        anchors.fill: parent
    }
}
