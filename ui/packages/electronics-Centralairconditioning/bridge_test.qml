// Sends a raw command through a radio bridge or a 485 bridge.
import QtQuick
import Kit

ScrollPage {
    id: page

    property bool radio: false

    backName: "back"
    spacing: Theme.smallGap

    Stack {
        visible: page.radio
        spacing: Theme.smallGap

        TextField { name: "key"; label: "按键名"; prompt: "选填" }
        TextField { name: "bitlength"; label: "码长"; prompt: "选填"; numeric: true }
        TextField { name: "type"; label: "码型"; prompt: "默认为 1"; numeric: true }
        TextField { name: "frequency"; label: "频率"; prompt: "选填，如 433"; numeric: true }
    }

    Stack {
        visible: !page.radio
        spacing: Theme.smallGap

        TextField { name: "Baudrate"; label: "波特率"; prompt: "选填，如 9600"; numeric: true }
        TextField { name: "datalength"; label: "数据位"; prompt: "选填，如 8"; numeric: true }
        TextField { name: "stopmark"; label: "停止位"; prompt: "选填，如 1"; numeric: true }
        TextField { name: "datacheck"; label: "校验位"; prompt: "选填，0 为无校验"; numeric: true }
    }

    TextField { name: "text_inneraddr"; label: "数据"; prompt: "十六进制数据" }
    PrimaryButton { name: "addBtn"; title: "发送" }
    SectionHeader { text: "设备管理" }

    TextField {
        name: "devicename"
        label: "名称"
        prompt: "新的设备名称"

        TextButton { name: "edbtn"; title: "修改" }
    }

    DangerButton { name: "delbtn"; title: "删除设备" }
}
