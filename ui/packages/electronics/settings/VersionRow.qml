// A row of a firmware version: its part, the version or the state of an update, and a red dot while a
// newer version waits.
import QtQuick
import Kit

ListRow {
    icon: "system_update"
    valueName: "status"
    value: "--"

    Badge { name: "point"; visible: false; Accessible.name: "有新版本" }
}
