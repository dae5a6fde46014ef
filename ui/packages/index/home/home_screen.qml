// The home page, and the drawer that slides in over it from the left.
import QtQuick
import Kit

Widget {
    id: root

    property real shown: c1.page === "open" ? 1 : 0

    width: Theme.stageWidth
    height: Theme.stageHeight + Theme.statusBar
    opaque: true

    Behavior on shown {
        NumberAnimation { duration: 2 * Theme.quick; easing.type: Easing.OutCubic }
    }

    Controller { id: c1; name: "c1"; pages: ["closed", "open"] }

    HomePage { name: "homePage" }

    Rectangle { anchors.fill: parent; visible: root.shown > 0; opacity: root.shown; color: Theme.scrim }

    Button {
        name: "blankbtn"
        Accessible.name: "关闭菜单"
        x: drawer.x + drawer.width
        width: root.width - x
        height: root.height
        visible: root.shown > 0
        sound: false
    }

    Drawer {
        id: drawer

        name: "siderbar"
        x: (root.shown - 1) * width
        height: root.height
        visible: root.shown > 0
    }
}
