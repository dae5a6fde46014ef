// The version of one part of a device, or of the app, and the key that updates it.
import QtQuick
import Kit

ScrollPage {
    title: "固件版本"
    mainName: "btn_reset"
    mainText: "检查更新"

    Illustration { icon: "system_update"; tint: Theme.accent; height: Theme.illustrationHeight }

    Card {
        Caption { text: "当前版本"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        Headline { name: "currentText"; text: "--"; centered: true; width: parent.width }
        Note { name: "lastText"; text: "正在查询最新版本…"; centered: true; width: parent.width }
    }

    Note {
        name: "caution"
        text: "更新时请保持设备通电并连接网络，更新完成前不要断开电源。"
        width: parent.width
        centered: true
    }
}
