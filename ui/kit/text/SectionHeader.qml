// Names the card or the rows beneath it.
import QtQuick
import Kit

Label {
    width: parent?.width ?? Theme.contentWidth
    height: 56
    leftPadding: 8
    color: Theme.secondary
    font.pixelSize: Theme.noteSize
    verticalAlignment: Text.AlignBottom
}
