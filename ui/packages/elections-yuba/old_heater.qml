// The earlier form of the common bath-heater panel: what the heater is doing, its keys and its custom keys as
// one grid, and a page of the remote's other keys.
import QtQuick
import Kit

PanelPage {
    id: root

    readonly property bool extras: c1.page === "extra"
    // The pictures grow with the stage, and the grid takes the rest.
    readonly property int pictureHeight: Math.round(room * 0.28)

    // A page for each function in `looks`; null is the page of rest. `pages` names them.
    component Picture: Widget {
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
            icon: picture.look?.icon ?? picture.restIcon
            tint: Theme.tint(picture.look?.tint ?? "off")
            caption: picture.look ? `${picture.look.title}已开启` : picture.restText
        }
    }

    title: "智能浴霸"
    actions: BarButton { name: "n190"; icon: "mic_none"; Accessible.name: "语音控制说明" }

    Controller { id: c1; name: "c1"; pages: ["keys", "extra"] }

    Row {
        width: parent.width
        height: root.pictureHeight
        visible: !root.extras

        Picture {
            name: "n168"
            pages: ["off", "on"]
            looks: [null, {title: "照明", icon: "lightbulb", tint: "light"}]
            restIcon: "lightbulb"
            restText: "照明已关闭"
        }
        Picture {
            name: "n171"
            pages: ["ventilating", "strongHeat", "blowing", "idle", "weakHeat"]
            looks: [{title: "换气", icon: "cached", tint: "air"},
                {title: "强暖", icon: "local_fire_department", tint: "heat"},
                {title: "吹风", icon: "air", tint: "air"}, null,
                {title: "弱暖", icon: "wb_sunny", tint: "heat"}]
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
