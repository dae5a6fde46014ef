// A one-line text input. To dress it, give it padding and children with z: -1.
import QtQuick
import Kit

TextInput {
    id: root

    readonly property string primitive: "input"
    property string name
    property bool touchable: true
    property string prompt
    property color promptColor: Theme.hint
    property bool password: false
    // Takes digits only.
    property bool numeric: false
    // A regular expression that the whole text must match, at every keystroke.
    property string pattern: numeric ? "[0-9]*" : ".*"

    function placeCursor(x: real, y: real) {
        cursorPosition = positionAt(x, y);
    }

    Accessible.role: Accessible.EditableText
    Accessible.name: prompt
    // A screen reader withholds a password field's name, and says its description instead.
    Accessible.passwordEdit: password
    Accessible.description: password ? prompt : ""
    color: Theme.text
    font.family: Theme.font
    font.pixelSize: Theme.bodySize
    selectionColor: Theme.accent
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    echoMode: password ? TextInput.Password : TextInput.Normal
    inputMethodHints: numeric ? Qt.ImhDigitsOnly : Qt.ImhNone
    validator: RegularExpressionValidator {
        regularExpression: new RegExp(root.pattern)
    }
    cursorDelegate: Rectangle {
        width: Theme.line
        color: Theme.accent
        visible: root.cursorVisible
    }

    Text {
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding
        visible: root.length === 0 && root.preeditText === ""
        text: root.prompt
        textFormat: Text.PlainText
        color: root.promptColor
        font: root.font
        elide: Text.ElideRight
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: root.verticalAlignment
    }
}
