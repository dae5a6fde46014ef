// The largest words on a page: a greeting, a result.
import QtQuick
import Kit

Title {
    font.pixelSize: Theme.headlineSize
}
