// Adding a central-air gateway on a 485 bridge: the address that it has on the bus.
import QtQuick
import Kit

ScrollPage {
    title: "添加中央空调中控"
    backName: "back"
    mainName: "addBtn"
    mainText: "添加"
    spacing: Theme.smallGap

    Illustration { icon: "hub"; peer: "settings_ethernet"; height: Theme.formIllustrationHeight }

    TextField {
        name: "text_gateway"
        label: "网关地址"
        prompt: "请输入网关地址，如 01"
        clearable: false

        IconButton { name: "btn_delete"; icon: "cancel"; glyphSize: 36; tint: Theme.hint }
    }

    Note { text: "地址即网关拨码开关设定的 485 总线地址，按网关上的设置填写"; width: parent.width }
}
