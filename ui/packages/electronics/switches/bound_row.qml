// A partner in the binding of keys to lights: a light that a key drives, or a panel's key that drives a
// light, with the key that unbinds it.
import QtQuick
import Kit

DeviceRow {
    iconName: "loader_icon"
    nameName: "text_switch_name"
    markName: "text_default"
    mark: "默认"
    floorName: "text_layer"
    roomName: "text_room"

    IconButton { name: "btn_delete"; anchors.verticalCenter: parent.verticalCenter; icon: "link_off"; tint: Theme.fault; Accessible.name: "解除绑定" }
}
