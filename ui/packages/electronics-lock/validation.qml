// Whether opening the door from the app asks for the lock's administrator password first.
import QtQuick
import Kit

ScrollPage {
    title: "密码验证"
    backName: "back_btn"

    Illustration { icon: "admin_panel_settings"; tint: Theme.openings; height: Theme.formIllustrationHeight }

    RowCard {
        SwitchRow { icon: "lock"; title: "开门前验证管理员密码"; switchName: "btn_select"; toggle.checkable: false }
    }

    Note { text: "开启后，每次在手机上远程开门或查看动态密码前，都需要输入门锁的管理员密码。" }
}
