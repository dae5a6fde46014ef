// The assistant's face at the left of each of its answers.
import QtQuick
import Kit

IconDisc {
    x: Theme.margin
    size: Theme.avatarSize
    icon: "smart_toy"
    tint: Theme.accent
    solid: true
}
