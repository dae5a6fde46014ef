// A glyph on a disc of its colour. It is a loader, so the code can give it an address by name.
import QtQuick
import Kit

ImageLoader {
    id: root

    // A glyph's name or an address.
    property string icon
    property int size: Theme.discSize
    // Full colour with a white glyph: a key that is on.
    property bool solid: false
    // Grey whatever the tint: a device that is off.
    property bool muted: false
    // The glyph alone.
    property bool bare: false
    readonly property color _shade: muted ? Theme.off : tint

    width: size
    height: size
    url: icon === "" || /[:/]/.test(icon) ? icon : `icon:${icon}`
    tint: url.includes("/") ? urlTint : Theme.off
    glyphSize: bare ? size : Math.round(size * Theme.iconSize / Theme.discSize)
    glyphColor: solid ? Theme.inverse : _shade

    Disc {
        base: root.solid ? root._shade : Theme.wash(root._shade)
        visible: !root.bare && !root.hasPicture
    }
}
