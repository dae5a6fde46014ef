// The name of a new security mode, at most eight Chinese characters.
import QtQuick
import Kit

FormPage {
    title: "添加设防模式"
    mainName: "btn_ok"
    mainText: "确定"

    TextField {
        name: "text_name"
        prompt: "请输入模式名称"
        clearable: false

        IconButton { name: "btn_delete"; icon: "cancel"; title: "清空"; tint: Theme.off }
    }

    Caption { name: "com_error"; color: Theme.fault }
}
