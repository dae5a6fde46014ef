// One numbered section of a legal text.
import QtQuick
import Kit

Card {
    property alias title: heading.text
    property alias body: words.text

    spacing: Theme.smallGap

    Title { id: heading; font.pixelSize: Theme.bodySize }
    Note { id: words; lineHeight: 1.15 }
}
