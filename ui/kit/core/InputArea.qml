// A text input of several lines. Put it in a ScrollPane where the text may outgrow its place.
import QtQuick
import Kit

TextEdit {
    id: root

    readonly property string primitive: "input"
    property string name
    property bool touchable: true
    property string prompt
    property color promptColor: Theme.hint
    property int maximumLength: 32767

    function placeCursor(x: real, y: real) {
        cursorPosition = positionAt(x, y);
    }

    Accessible.role: Accessible.EditableText
    Accessible.name: prompt
    Accessible.multiLine: true
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.bodySize
    selectionColor: Theme.accent
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    clip: true
    onLengthChanged: {
        if (length > maximumLength)
            remove(maximumLength, length);
    }

    Text {
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        visible: root.length === 0 && root.preeditText === ""
        text: root.prompt
        textFormat: Text.PlainText
        color: root.promptColor
        font: root.font
        wrapMode: Text.Wrap
    }
}
