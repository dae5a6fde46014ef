// Adding an indoor unit behind a central-air gateway: its indoor and outdoor unit addresses.
import QtQuick
import Kit

ScrollPage {
    title: "添加室内机"
    backName: "back"
    mainName: "addBtn"
    mainText: "添加"
    spacing: Theme.smallGap

    Illustration { icon: "ac_unit"; tint: Theme.cool; height: Theme.formIllustrationHeight }

    TextField {
        name: "text_inneraddr"
        label: "内机地址"
        prompt: "请输入内机地址，如 01"
        clearable: false

        IconButton { name: "btn_delete1"; icon: "cancel"; glyphSize: 36; tint: Theme.hint }
    }

    TextField {
        name: "text_outteraddr"
        label: "外机地址"
        prompt: "请输入外机地址，如 01"
        clearable: false

        IconButton { name: "btn_delete2"; icon: "cancel"; glyphSize: 36; tint: Theme.hint }
    }

    Note { text: "内机和外机地址可在空调线控器或安装记录上查到"; width: parent.width }
}
