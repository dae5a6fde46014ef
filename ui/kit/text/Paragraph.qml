// Body text that wraps.
import QtQuick
import Kit

Note {
    color: Theme.text
    font.pixelSize: Theme.bodySize
}
