// Picks one entry on a wheel.
import QtQuick
import Kit

Sheet {
    title: "请选择"
    confirmName: "n78"
    cancelName: "n75"

    WheelBox {
        Wheel {
            name: "n71"
            row: "列表选择框Item"
        }
    }
}
