// Who is signed in, and the ways to his picture, name, password, related accounts, code, address and key
// sound. A tab of the home screen, and a screen of its own when the drawer opens it.
import QtQuick
import Kit

ScrollPage {
    id: page

    title: "个人中心"
    scrollName: "centre"
    backButton.visible: bg.page === "full"

    Controller { id: bg; name: "controller_bg"; pages: ["tab", "full"] }

    Card {
        Item {
            width: parent.width
            height: 144

            Widget {
                name: "photo"
                width: 144
                height: 144

                Avatar { name: "n7"; size: 144 }
            }

            Stack {
                x: 176
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Headline { name: "username"; width: parent.width }
                Label { name: "tel"; color: Theme.secondary }
                Badge { name: "userType"; anchors.left: parent.left; tint: Theme.accent; pale: true; text: "主账户" }
            }
        }
    }

    RowCard {
        ListRow { name: "btnReplacePhoto"; icon: "photo_camera"; title: "更换头像" }
        ListRow { name: "btnNikeName"; icon: "badge"; title: "修改昵称" }
        ListRow { name: "btnUpdPwd"; icon: "lock"; title: "修改密码" }
    }

    RowCard {
        ListRow { name: "btnRelativeAccount"; icon: "group"; title: "关联账户" }
        ListRow { name: "btnQrcode"; icon: "qr_code"; title: "我的二维码" }
        ListRow { name: "btnAddr"; icon: "location_on"; title: "我的地址" }
        ListRow { name: "btnSound"; icon: "volume_up"; title: "按键音" }
    }

    // Among the tabs, the tab bar covers the foot of the page.
    Item { width: 1; height: Theme.tabBarHeight - Theme.gap; visible: bg.page === "tab" }
}
