// The first row of a master and its slaves: the master.
import QtQuick
import Kit

DeviceRow {
    iconName: "iconLoader"
    nameName: "deviceName"
    mark: "主控"
    floorName: "layName"
    roomName: "roomName"
}
