// Who is signed in, the menu, and the way out.
import QtQuick
import Kit

Widget {
    id: root

    width: 590
    opaque: true

    Rectangle { anchors.fill: parent; color: Theme.page }

    Button {
        id: user

        name: "btnphoto"
        x: Theme.margin
        y: Theme.statusBar + 72
        width: root.width - 2 * x
        height: 184

        Surface { pressed: user.pressed }

        Widget {
            name: "photo"
            x: Theme.radius
            y: Theme.margin
            width: 120
            height: 120

            Avatar { name: "n7"; size: 120; ground: Theme.press(Theme.card, user.pressed) }
        }

        Title { name: "username"; x: 172; y: 44; width: user.width - x - 72 }
        Caption { name: "userType"; x: 172; y: 100 }
        Icon { x: user.width - width - Theme.smallGap; height: user.height; icon: "chevron_right"; color: Theme.off }
    }

    Widget {
        name: "siderbarExtend"
        x: user.x
        y: user.y + user.height + Theme.gap
        width: user.width
        height: root.height - y - 48

        RowCard {
            ListRow {
                name: "messageButton"
                icon: "notifications"
                title: "消息通知"

                Badge { name: "messageCount"; elide: Text.ElideNone; height: 36; width: Math.max(36, implicitWidth + 24); visible: false }
            }
            ListRow { name: "qrcode"; icon: "qr_code"; title: "我的二维码" }
            ListRow { name: "chosexq"; icon: "apartment"; title: "选择大楼"; titleName: "n3" }
            ListRow { name: "com_roomtype"; icon: "meeting_room"; title: "选择教室"; titleName: "n3" }
            ListRow { name: "school_name"; icon: "school"; title: "学校名称" }
            ListRow { name: "com_aboutSystem"; icon: "info"; title: "关于系统" }
            ListRow { name: "installButton"; icon: "engineering"; title: "安装人员专属" }
            ListRow { name: "fuwuButton"; icon: "description"; title: "服务条款" }
            ListRow { name: "yinsiButton"; icon: "privacy_tip"; title: "隐私政策" }
        }

        DangerButton { name: "logout"; anchors.bottom: parent.bottom; title: "退出登录" }
    }
}
