// One field for a name, with its caption and the line that says what is wrong with it.
import QtQuick
import Kit

ScrollPage {
    id: root

    property alias caption: caption.text
    property alias prompt: field.prompt
    property alias hint: note.text
    property alias inputName: field.name
    property alias clearName: clear.name
    property alias confirmName: confirm.name
    property alias confirmText: confirm.title

    title: "修改名称"
    titleName: "title"
    spacing: Theme.smallGap

    SectionHeader { id: caption; name: "n14"; text: "名称" }

    TextField {
        id: field

        name: "text_name"
        prompt: `请输入${caption.text}`
        clearable: false

        IconButton { id: clear; name: "btn_delete"; icon: "cancel"; glyphSize: 36; tint: Theme.hint }
    }

    Group {
        width: parent.width
        height: 64

        Caption { id: error; name: "com_error"; x: 8; width: parent.width - 2 * x; color: Theme.fault }
        Caption { id: note; x: 8; width: error.width; visible: !error.visible }
    }

    // Above the keyboard, which would cover the foot of the page.
    PrimaryButton { id: confirm; name: "btn_ok"; title: "保存" }
}
