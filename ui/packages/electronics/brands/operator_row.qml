// An operator.
import QtQuick
import Kit

ListRow {
    disc: true
    subtitleName: "remoteId"
}
