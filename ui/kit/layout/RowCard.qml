// A card of rows, which draw the lines between them.
import QtQuick
import Kit

Card {
    padding: 0
    spacing: 0
}
