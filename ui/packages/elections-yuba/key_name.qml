// The first page of a new custom key: its name.
import QtQuick
import Kit

FormPage {
    title: "按键名称"
    backName: "back"
    mainName: "confirmButton"
    mainText: "下一步"

    Illustration { icon: "touch_app"; tint: Theme.accent; badge: "edit"; height: Theme.illustrationHeight }
    TextField { name: "nameInput"; label: "按键名称"; prompt: "例如：洗澡"; maximumLength: 10 }
    Note { text: "按键会显示在浴霸的自定义按键里，点一下就依次执行它的动作"; centered: true }
}
