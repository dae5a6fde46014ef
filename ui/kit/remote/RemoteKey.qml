// A small round key of a remote, with its title beneath. It takes touches beside its disc as well, so that
// a board that has to shrink still leaves a finger room.
import QtQuick
import Kit

RoundButton {
    size: 96
    width: 120
    tint: Theme.secondary
}
