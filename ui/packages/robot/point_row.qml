// One of a robot's points: where it lies, a key that sends the robot there and one that deletes it.
import QtQuick
import Kit

Widget {
    Accessible.role: Accessible.ListItem
    Accessible.name: face.title + "，" + face.subtitle
    height: Theme.tallRowHeight

    Surface { radius: Theme.radius }
    RowFace {
        id: face

        anchors.fill: parent
        icon: "icon:place/accent"
        disc: true
        titleName: "text_switch_name"
        subtitleName: "place"
        accessory: ""

        PrimaryButton { name: "n78"; title: "前往"; small: true; width: 132 }
        IconButton { name: "n77"; icon: "delete_outline"; glyphSize: Theme.actionIconSize; size: Theme.smallKeySize; tint: Theme.off; Accessible.name: "删除" }
    }
}
