// A hairline across its parent.
import QtQuick
import Kit

Box {
    width: parent?.width ?? Theme.contentWidth
    height: Theme.line
    color: Theme.track
}
