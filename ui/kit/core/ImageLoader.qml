// Shows what `url` names: "icon:NAME", "icon:NAME/TINT", "ui://package/component", a file or a web address.
import QtQuick
import Kit

Group {
    id: root

    readonly property string primitive: "loader"
    property string url
    // "fit", "cover", "stretch", "width" (the height follows the picture) or "height" (the width does).
    property string fill: "fit"
    property real glyphSize: Math.min(width, height)
    // The glyph's colour; by default the one that the address names.
    property color tint: urlTint
    property color glyphColor: tint
    // The glyph shown while there is no address, and for a picture that cannot be had.
    property string emptyIcon
    property string errorIcon: "broken_image"

    readonly property var _glyph: url.startsWith("icon:") ? url.slice(5).split("/") : []
    readonly property color urlTint: _glyph.length > 1 ? Theme.tint(_glyph[1]) : Theme.secondary
    readonly property bool hasPicture: picture !== ""
    readonly property string _icon: _glyph[0] ?? (failed ? errorIcon : url === "" ? emptyIcon : "")

    // Set by the code.
    property string picture
    property bool failed: false

    // Made once it shows, and kept while it hides: a glyph that never shows is never made, and a screen hides
    // for a frame as it begins to slide in, which would make every glyph of it again.
    // `visible` comes first, so that the binding never reads `item` as the loading changes it.
    Loader {
        id: glyph

        anchors.centerIn: parent
        active: root._icon !== "" && !root.hasPicture && (root.visible || glyph.item !== null)
        sourceComponent: Icon {
            icon: root._icon
            size: Math.max(1, root.glyphSize)
            color: root.glyphColor
        }
    }

    Image {
        anchors.fill: parent
        visible: root.hasPicture
        source: root.picture
        cache: false
        fillMode: root.fill === "cover" ? Image.PreserveAspectCrop
                : root.fill === "stretch" ? Image.Stretch : Image.PreserveAspectFit
    }
}
