// One key of a remote, learnt or waiting to be.
import QtQuick
import Kit

ListRow {
    id: root

    readonly property bool _learnt: c1.page === "learnt"

    icon: _learnt ? "check" : "settings_remote"
    tint: Theme.good
    muted: !_learnt
    titleName: "label"
    subtitle: _learnt ? "已学习" : "未学习，点按开始学习"
    subtitleColor: _learnt ? Theme.secondary : Theme.accent
    accessory: ""

    Controller { id: c1; name: "c1"; pages: ["learnt", "unlearnt"] }
    IconButton { name: "deleteButton"; icon: "delete_outline"; tint: Theme.secondary }
}
