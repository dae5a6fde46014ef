// Small print: a row's second line, a time stamp.
import QtQuick
import Kit

Label {
    color: Theme.secondary
    font.pixelSize: Theme.captionSize
}
