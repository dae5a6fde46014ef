// One side of the binding of keys to lights: a key with the lights that it drives, or a light with the keys
// that drive it. The head names it and its place; each row below is a partner that can be unbound.
import QtQuick
import Kit

ListPage {
    id: page

    property string caption

    emptyIcon: "link_off"

    DeviceRow {
        iconName: "iconLoader"
        nameName: "deviceName"
        floorName: "layName"
        roomName: "roomName"

        IconButton { name: "btn_edit"; anchors.verticalCenter: parent.verticalCenter; icon: "edit"; Accessible.name: "改名" }
    }
    SectionHeader { text: page.caption }
}
