// Whether a tap makes a sound.
import QtQuick
import Kit

ScrollPage {
    title: "按键音"

    RowCard {
        FormRow { icon: "volume_up"; title: "按键音"; subtitle: "点击按钮时播放提示音"; Toggle { name: "soundButton"; Accessible.name: "按键音" } }
    }
}
