// A small round key of a remote, with its title beneath.
import QtQuick
import Kit

RoundButton {
    id: root

    // How much a KeyBoard around it shrinks it. Its touch stays a finger wide all the same.
    readonly property real _boardScale: {
        let scale = 1
        for (let item = root.parent; item; item = item.parent) {
            scale *= item.scale
            if (item.zoom !== undefined)
                return scale
        }
        return 1
    }

    size: 96
    tint: Theme.secondary
    touchMargin: Math.max(0, (Theme.touch / _boardScale - width) / 2)
}
