// What one of a bath heater's functions shows while it runs: a page for each look in `looks` ({title, glyph,
// tint}), which a function's key resembles; null is the page of rest. `pages` names them.
import QtQuick
import Kit

Widget {
    id: picture

    property alias pages: control.pages
    property var looks
    property string restIcon
    property string restText
    property alias index: control.index
    readonly property var look: looks[control.index] ?? null

    width: parent.width / 2
    height: parent.height

    Controller { id: control; name: "c1" }

    Hero {
        height: picture.height
        color: Theme.clear
        on: picture.look !== null
        icon: picture.look?.glyph ?? picture.restIcon
        tint: picture.look?.tint ?? Theme.off
        caption: picture.look ? `${picture.look.title}已开启` : picture.restText
    }
}
