// The page around a room-tabbed device list.
import QtQuick
import Kit

Page {
    backName: "backButton"

    Group {
        name: "middleBlankContent"
        anchors.fill: parent
    }
}
