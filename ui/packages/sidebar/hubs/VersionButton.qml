// A firmware part's row: its name, the version that runs or the state of an update, and a red dot while a
// newer version waits.
import QtQuick
import Kit

ListRow {
    property alias pointName: point.name

    icon: "system_update"
    titleName: "n4"
    valueName: "n7"
    value: "--"

    Badge { id: point; visible: false; Accessible.name: "有新版本" }
}
