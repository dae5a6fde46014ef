// The remote of a set-top box. The code selects the power key while the box is off.
import QtQuick
import Kit

ChannelRemote {
    title: "机顶盒"
    trayKeys: [{ name: "homeButton", icon: "home", title: "主页" }, { name: "numberButton", icon: "dialpad", title: "数字" }]

    RemoteKey { name: "rewindButton"; icon: "fast_rewind"; title: "快退" }
    RemoteKey { name: "playButton"; icon: "play_arrow"; title: "播放"; tint: Theme.accent }
    RemoteKey { name: "fastForwardButton"; icon: "fast_forward"; title: "快进" }
    RemoteKey { name: "muteButton"; icon: "volume_off"; title: "静音" }
}
