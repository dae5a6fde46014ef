// The welcome to a new account: create a home, or join a family's by its code.
import QtQuick
import Kit

StepPage {
    title: "欢迎"
    backName: ""
    mainName: ""
    icon: "home"
    badge: "add"
    heading: "先有一个家，才能添加设备"
    hint: "创建自己的家，或扫描家人的二维码加入他们"
    footer: [
        PrimaryButton { name: "btnAddHome"; title: "创建我的家" },
        SecondaryButton { name: "btnBindAccount"; title: "扫码加入家人"; icon: "qr_code_scanner" },
        TextButton { name: "btnChangeAccount"; title: "切换账号" }
    ]
}
