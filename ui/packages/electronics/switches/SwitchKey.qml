// One key of a wall switch panel as the plate has it: a rocker with a lamp that tells its state, and on the
// strip-keyed panels its name. `mode` says what a tap does: "switch" turns its lights, "name" leads to
// naming the light that it drives, "edit" to the lights bound to it.
import QtQuick
import Kit

Button {
    id: root

    property string mode: "switch"
    property bool horizontal: false
    // The name shown on the key itself; the plates of the other layout show it beneath.
    property alias textName: keyName.name
    readonly property alias page: c1.page
    readonly property bool lit: mode === "switch" ? page === "打开" : page === "修改"
    readonly property string stateText: {
        if (page === "空") return mode === "name" ? "没有灯" : "未绑定";
        if (mode === "switch") return page === "打开" ? "已开" : "已关";
        if (mode === "name") return page === "修改" ? "点按识别" : "未命名";
        return page === "修改" ? "编辑" : "未绑定";
    }
    readonly property string glyph: mode === "switch" ? "lightbulb" : mode === "name" && page !== "修改" ? "edit" : mode === "edit" ? "link" : "lightbulb"

    Accessible.role: Accessible.Button
    Accessible.name: (keyName.text ? keyName.text + "，" : "") + stateText

    // Until the code draws it, a key has nothing bound to it.
    Controller { id: c1; name: "c1"; pages: ["空", "关闭", "打开", "修改"] }

    Surface { base: root.lit && root.mode === "switch" ? Theme.wash(Theme.light) : Theme.card; pressed: root.pressed; radius: Theme.smallRadius; line: Theme.line; lineColor: Theme.track }

    // The key's lamp: a short bar at its head, lit while the key is on.
    Rectangle {
        x: root.horizontal ? 24 : (root.width - width) / 2
        y: root.horizontal ? (root.height - height) / 2 : 24
        width: root.horizontal ? 8 : 48
        height: root.horizontal ? 48 : 8
        radius: 4
        color: root.lit ? Theme.light : Theme.trackStrong

        Behavior on color { ColorAnimation { duration: Theme.quick } }
    }

    IconDisc {
        x: root.horizontal ? root.width - size - 24 : (root.width - size) / 2
        y: root.horizontal ? (root.height - size) / 2 : (root.height - size) / 2 - 20
        size: 72
        icon: root.glyph
        tint: root.mode === "switch" ? Theme.light : Theme.accent
        solid: root.lit && root.mode === "switch"
        muted: !root.lit
    }

    Label {
        id: keyName

        x: root.horizontal ? 56 : 8
        y: root.horizontal ? root.height / 2 - height : root.height - 92
        width: root.horizontal ? root.width - 56 - 120 : root.width - 16
        visible: name !== ""
        font.pixelSize: Theme.bodySize
        horizontalAlignment: root.horizontal ? Text.AlignLeft : Text.AlignHCenter
    }

    Caption {
        x: keyName.x
        y: root.horizontal ? root.height / 2 + 4 : root.height - 52
        width: keyName.width
        text: root.stateText
        color: root.lit ? Theme.light : Theme.secondary
        horizontalAlignment: root.horizontal ? Text.AlignLeft : Text.AlignHCenter
    }
}
