// One function of a device that the server describes: its name, then a drop-down of the values that may
// be set, or the value that it reports.
import QtQuick
import Kit

Widget {
    id: root

    // A glyph for the function, by the words of its name, which the server gives.
    function glyphOf(name: string): string {
        for (const [word, glyph] of [["开关", "power_settings_new"], ["定时", "timer"], ["锁", "lock"],
                                     ["火", "local_fire_department"], ["灯", "lightbulb"], ["风", "air"]]) {
            if (name.includes(word))
                return glyph;
        }
        return "tune";
    }

    width: Theme.contentWidth
    height: Theme.rowHeight

    Controller { id: c1; name: "c1"; pages: ["choice", "reading"] }

    Surface {}

    RowFace {
        id: face

        anchors.fill: parent
        icon: c1.page === "choice" ? root.glyphOf(face.title) : "info_outline"
        tint: Theme.heat
        titleName: "name"
        valueName: "value"
        accessory: ""

        Select {
            name: "combox"
            visible: c1.page === "choice"
            title: "请选择"
        }
    }
}
