// A field for a mobile number, with a key at its right end that clears it while it holds digits.
import QtQuick
import Kit

TextField {
    id: root

    property alias clearName: clear.name

    name: "phoneNumber"
    icon: "smartphone"
    prompt: "请输入手机号"
    numeric: true
    clearable: false

    IconButton {
        id: clear

        visible: root.length > 0
        icon: "cancel"
        size: Theme.smallKeySize
        glyphSize: Theme.smallIconSize
        tint: Theme.hint
    }
}
