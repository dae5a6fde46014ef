// The title between a back button and a page's actions. Screen transitions move its three parts
// sideways, so none of them is anchored.
import QtQuick
import Kit

Group {
    id: root

    default property alias actions: extras.data
    property alias title: label.text
    property alias titleName: label.name
    property alias color: background.color
    property color ink: Theme.text
    readonly property alias backButton: back
    readonly property alias rightButton: right
    readonly property real _lineY: Theme.barBottom - Theme.touch - 4
    readonly property real _sideRoom: Math.max(Theme.touch, ends.width) + Theme.gap

    width: parent?.width ?? Theme.stageWidth
    height: Theme.barBottom

    Box {
        id: background

        name: "topbar_bg"
        width: root.width
        height: root.height
        color: Theme.page
    }

    Group {
        name: "topbar"
        width: root.width
        height: root.height

        BarButton {
            id: back

            x: 10
            y: root._lineY
            icon: "arrow_back_ios_new"
            Accessible.name: "返回"
            glyphSize: icon === "arrow_back_ios_new" ? 38 : Theme.iconSize
            tint: root.ink
            visible: name !== ""
        }

        Row {
            id: ends

            x: root.width - width - 12
            y: root._lineY

            Row {
                id: extras
            }

            BarButton {
                id: right

                tint: root.ink
                visible: name !== ""
            }
        }
    }

    Title {
        id: label

        name: "topbar_title"
        x: root._sideRoom
        y: root._lineY
        width: root.width - 2 * root._sideRoom
        height: Theme.touch
        centered: true
        color: root.ink
    }
}
