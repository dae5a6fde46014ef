// The remote of a television. The code selects the power and mute keys while they read 0.
import QtQuick
import Kit

ChannelRemote {
    id: page

    title: "电视"

    RemoteKey { name: "homeButton"; icon: "home"; title: "主页" }
    RemoteKey { name: "menuButton"; icon: "menu"; title: "菜单" }
    RemoteKey { name: "numberButton"; icon: "dialpad"; title: "数字" }
    RemoteKey { name: "muteButton"; icon: "volume_off"; title: "静音"; on: !selected && !page.trial }
}
