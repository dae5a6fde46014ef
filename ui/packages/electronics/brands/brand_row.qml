// A brand and its English name.
import QtQuick
import Kit

ListRow {
    valueName: "enName"
}
