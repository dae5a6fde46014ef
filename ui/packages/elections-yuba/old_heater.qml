// The earlier form of the common bath-heater panel: what the heater is doing, its keys and its custom keys as
// one grid, and a page of the remote's other keys.
import QtQuick
import Kit

PanelPage {
    id: root

    readonly property bool extras: c1.page === "extra"
    // The pictures grow with the stage, and the grid takes the rest.
    readonly property int pictureHeight: Math.round(room * 0.28)

    title: "智能浴霸"
    actions: BarButton { name: "n190"; icon: "mic_none"; Accessible.name: "语音控制说明" }

    Controller { id: c1; name: "c1"; pages: ["keys", "extra"] }

    Row {
        width: parent.width
        height: root.pictureHeight
        visible: !root.extras

        FunctionPicture {
            name: "n168"
            pages: ["off", "on"]
            looks: [null, {title: "照明", glyph: "lightbulb", tint: Theme.light}]
            restIcon: "lightbulb"
            restText: "照明已关闭"
        }
        FunctionPicture {
            name: "n171"
            pages: ["ventilating", "strongHeat", "blowing", "idle", "weakHeat"]
            looks: [{title: "换气", glyph: "cached", tint: Theme.air},
                {title: "强暖", glyph: "local_fire_department", tint: Theme.heat},
                {title: "吹风", glyph: "air", tint: Theme.air}, null,
                {title: "弱暖", glyph: "wb_sunny", tint: Theme.heat}]
            restIcon: "bathtub"
            restText: "待机中"
        }
    }

    Group {
        name: "thecontent"
        width: parent.width
        height: root.room - root.pictureHeight - (extraButton.visible ? extraButton.height + Theme.gap : 0) - Theme.gap
        visible: !root.extras

        // Where the heater is driven from: an infrared remote, which has more keys, or its own wiring.
        Controller { id: c2; name: "c2"; pages: ["remote", "wired", "nuvrel"] }

        List {
            name: "thelist"
            anchors.fill: parent
            columns: 3
            spacing: Theme.smallGap
            row: "取暖com"
        }
    }

    ListRow {
        id: extraButton

        name: "extraButton"
        visible: !root.extras && c2.page === "remote"
        icon: "apps"
        title: "更多按键"
        subtitle: "学习过的遥控器按键"
        tint: Theme.heat
    }

    KeySheet { name: "extraList"; visible: root.extras; height: root.room; heading: "遥控器的其他按键" }
}
