// A small round key of a remote, with its title beneath.
import QtQuick
import Kit

RoundButton {
    size: 96
    tint: Theme.secondary
}
