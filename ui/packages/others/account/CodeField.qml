// The field for a texted code, with the button that asks for one at its right end. While a wait runs the
// code writes the seconds left into the button's title.
import QtQuick
import Kit

TextField {
    id: field

    property bool waiting: false
    property alias sendName: send.name
    property alias sendText: send.title

    icon: "sms"
    prompt: "请输入验证码"
    numeric: true

    TextButton { id: send; tint: field.waiting ? Theme.hint : Theme.accent }
}
