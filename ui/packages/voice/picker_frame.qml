// The page around a room-tabbed device list.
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
