// A slave of a master light, or a word that it has been deleted.
import QtQuick
import Kit

DeviceRow {
    small: true
    gone: c1.page === "deleted"
    iconName: "iconLoader"
    nameName: "deviceName"
    floorName: "layName"
    roomName: "roomName"

    Controller { id: c1; name: "c1"; pages: ["present", "deleted"] }
}
