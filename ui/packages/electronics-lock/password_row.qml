// One unlock password: its kind by its glyph, its label, and whether it is in use, locked or past its
// period; the key at its end deletes it.
import QtQuick
import Kit

ListRow {
    id: root

    readonly property var _glyphs: ({ normal: "password", counted: "pin", timed: "schedule" })
    readonly property var _tints: ({ inUse: Theme.good, locked: Theme.fault, expired: Theme.off })

    Controller { id: kind; name: "kind"; pages: ["normal", "counted", "timed"] }
    Controller { id: c1; name: "c1"; pages: ["inUse", "locked", "expired"] }

    Accessible.name: title + "，" + subtitle
    icon: "icon:" + _glyphs[kind.page] + "/openings"
    disc: true
    muted: c1.page !== "inUse"
    titleName: "title"
    subtitleName: "state"
    subtitle: "使用中"
    subtitleColor: _tints[c1.page]
    accessory: ""

    IconButton { name: "btn_delete"; icon: "delete_outline"; tint: Theme.fault; Accessible.name: "删除" + root.title }
}
