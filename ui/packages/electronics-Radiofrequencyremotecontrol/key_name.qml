// Names a key before it is learnt.
import QtQuick
import Kit

FormPage {
    title: "添加按键"
    backName: "back"
    mainName: "btnnext"
    mainText: "下一步"

    Illustration { icon: "settings_remote"; badge: "add"; height: Theme.illustrationHeight }
    TextField {
        name: "name"
        label: "按键名称"
        prompt: "例如：半开"
        clearable: false

        IconButton { name: "btnclear"; icon: "cancel"; glyphSize: Theme.smallIconSize; tint: Theme.hint }
    }
    Note { text: "最多 6 个字，学会后会显示在设备的更多按键里"; centered: true }
}
