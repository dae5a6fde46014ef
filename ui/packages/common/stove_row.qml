// One function of a device that the server describes: its name, then a drop-down of the values that may
// be set, or the value that it reports.
import QtQuick
import Kit

Widget {
    id: root

    width: Theme.contentWidth
    height: Theme.rowHeight

    Controller { id: c1; name: "c1"; pages: ["choice", "reading"] }

    Surface {}

    RowFace {
        anchors.fill: parent
        icon: c1.page === "choice" ? "tune" : "info_outline"
        tint: Theme.heat
        titleName: "name"
        valueName: "value"
        accessory: ""

        Select {
            name: "combox"
            visible: c1.page === "choice"
            title: "请选择"
        }
    }
}
