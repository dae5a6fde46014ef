// Secondary text that wraps: hints and explanations.
import QtQuick
import Kit

Label {
    property bool centered: false

    color: Theme.secondary
    font.pixelSize: Theme.noteSize
    wrapMode: Text.Wrap
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
}
