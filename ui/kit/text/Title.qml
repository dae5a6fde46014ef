// The bold line that names a page, a card or a state.
import QtQuick
import Kit

Label {
    property bool centered: false

    font.pixelSize: Theme.titleSize
    font.bold: true
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
}
