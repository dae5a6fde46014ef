// A named text. It is plain, whatever it holds, until the code sets markup.
import QtQuick
import Kit

Text {
    readonly property string primitive: "text"
    property string name
    property bool touchable: true

    color: Theme.text
    linkColor: Theme.accent
    font.family: Theme.font
    font.pixelSize: Theme.bodySize
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
