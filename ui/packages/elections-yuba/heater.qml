// The common bath-heater panel: a tab for the heater's own keys, whose layout the code puts into
// "ownerPos", and a tab for custom keys.
import QtQuick
import Kit

Page {
    id: root

    component Preset: Card {
        id: preset

        property alias icon: face.icon
        property alias tint: face.tint
        property alias title: face.title
        property alias buttonName: button.name
        property alias noteName: note.name
        property alias note: note.text

        padding: 0
        spacing: 0

        RowFace {
            id: face

            width: parent.width
            height: 136
            disc: true

            SecondaryButton { id: button; title: "添加"; small: true; width: 140 }
        }

        Note {
            id: note

            leftPadding: Theme.margin
            rightPadding: Theme.margin
            bottomPadding: Theme.margin
            width: parent.width
        }
    }

    title: "浴霸"
    backName: "back"
    rightName: "settingButton"
    rightIcon: "settings"
    actions: Group {
        name: "n35"
        width: Theme.touch
        height: Theme.touch

        BarButton { name: "voiceButton"; icon: "mic_none" }
    }
    footer: Segments {
        Segment { name: "n4"; title: "常用按键"; controller: tab; page: 0 }
        Segment { name: "n5"; title: "自定义按键"; controller: tab; page: 1 }
    }

    Controller { id: tab; name: "c1"; pages: ["keys", "custom"] }

    Widget {
        name: "ownerPos"
        x: Theme.margin
        y: Theme.gap
        width: Theme.contentWidth
        height: root.bodyHeight - y - 8
        visible: tab.page === "keys"
    }

    Widget {
        name: "customeCom"
        anchors.fill: parent
        visible: tab.page === "custom"

        Controller { id: custom; name: "c1"; pages: ["presets", "list"] }

        CardList { name: "n36"; row: "自定义按键列表Item"; visible: custom.page === "list" }

        Stack {
            x: Theme.margin
            y: Theme.gap
            width: Theme.contentWidth
            visible: custom.page === "presets"

            Preset { icon: "flare"; tint: Theme.heat; title: "全开"; buttonName: "n41"; noteName: "n40" }
            Preset { icon: "dry_cleaning"; tint: Theme.air; title: "干燥"; buttonName: "n46"; noteName: "n45" }
            Preset {
                icon: "touch_app"
                tint: Theme.accent
                title: "新建按键"
                buttonName: "n51"
                note: "把常用的几步操作合成一个按键"
            }
        }
    }
}
