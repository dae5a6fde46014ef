// The volume rocker of a remote, a column of further keys, and a second rocker.
import QtQuick
import Kit

Spread {
    id: root

    default property alias keys: middle.data
    property alias volumeUpName: volume.upName
    property alias volumeDownName: volume.downName
    readonly property alias second: second

    flush: true

    Rocker {
        id: volume

        width: 164
        height: 288
        title: "音量"
        upName: "volUpButton"
        downName: "volDownButton"
    }
    Stack {
        id: middle

        width: 164
        spacing: Theme.smallGap
    }
    Rocker {
        id: second

        width: volume.width
        height: volume.height
        title: "频道"
        upName: "channelUpButton"
        downName: "channelDownButton"
    }
}
