// The panel of a drying rack whose keys have the names "n…": its picture, the three motion keys, its
// functions, the learning and extra-key rows, and the inner page of the extra keys. The manifest says which
// keys a model has; all the keys lie in "dianshan".
import QtQuick
import Kit

PanelPage {
    id: root

    // What "n111" is: "lock" (the child lock), "allOff", "voice", or "" for none.
    property string n111: "lock"
    // What "n80" is: "power" (on and off), "off", or "" for none.
    property string n80: "power"
    property bool more: true
    property bool study: true
    property bool voice: false
    // The functions show whether they are on, and each has a button for each of its two pages.
    property bool states: false
    readonly property var _buttons: states ? ["n0", "n1"] : []
    // The functions that are on, by their titles.
    readonly property var _running: {
        const names = []
        for (const key of [light, sterilise, airDry, heatDry, last]) {
            if (key.on && (key !== last || root.n111 === "voice")) names.push(key.title)
        }
        return names
    }

    title: "晾衣架"
    actions: BarButton { name: "voiceButton"; icon: "mic_none"; visible: root.voice }

    Controller { id: c2; name: "c2"; pages: ["keys", "extra"] }

    Block {
        name: "dianshan"
        visible: c2.page === "keys"

        GroundBox {
            width: parent.width
            height: Math.max(320, root.room - motion.height - functions.height - 2 * Theme.gap
                                  - (rows.height > 0 ? rows.height + Theme.gap : 0))
            radius: Theme.radius
            color: Theme.card

            DryingRack {
                readonly property real room: parent.height - 40 - caption.height - 64

                x: (parent.width - width) / 2
                y: 40 + (room - height) / 2
                height: Math.min(420, room)
                lit: light.on
            }
            Title {
                id: caption

                y: parent.height - height - 36
                width: parent.width
                centered: true
                text: root.states ? (root._running.length > 0 ? root._running.join(" · ")
                                                                : "功能均已关闭")
                                  : power.visible && root.n80 === "power" ? (power.on ? "已开启" : "已关闭")
                                                                          : "遥控器学习后即可使用各按键"
                color: root._running.length > 0 || power.on && root.n80 === "power" ? Theme.air : Theme.secondary
            }
        }
        KeyGrid {
            id: motion

            StateKey { name: "n96"; icon: "arrow_upward"; title: "上升"; tint: Theme.air; tinted: true }
            StateKey { name: "n97"; icon: "stop"; title: "停止" }
            StateKey { name: "n98"; icon: "arrow_downward"; title: "下降"; tint: Theme.air; tinted: true }
        }
        KeyGrid {
            id: functions

            StateKey { id: light; name: "n87"; icon: "lightbulb"; title: "照明"; tint: Theme.light; buttons: root._buttons }
            StateKey { id: sterilise; name: "n88"; icon: "sanitizer"; title: "消毒"; tint: Theme.good; buttons: root._buttons }
            StateKey { id: airDry; name: "n89"; icon: "air"; title: "风干"; tint: Theme.air; buttons: root._buttons }
            StateKey { id: heatDry; name: "n90"; icon: "local_fire_department"; title: "烘干"; tint: Theme.heat; buttons: root._buttons }
            StateKey {
                id: last

                name: "n111"
                visible: root.n111 !== ""
                icon: root.n111 === "voice" ? "record_voice_over" : root.n111 === "allOff" ? "power_off" : "lock"
                title: root.n111 === "voice" ? "语音" : root.n111 === "allOff" ? "全关" : "童锁"
                tint: root.n111 === "allOff" ? Theme.fault : Theme.accent
                buttons: root.n111 === "voice" ? root._buttons : []
            }
            StateKey {
                id: power

                name: "n80"
                visible: root.n80 !== ""
                icon: "power_settings_new"
                title: root.n80 === "off" ? "关闭" : "电源"
                tint: root.n80 === "off" ? Theme.fault : Theme.air
                tinted: root.n80 === "off"
                buttons: root.n80 === "off" ? root._buttons : []
            }
        }
    }
    Stack {
        id: rows

        visible: c2.page === "keys" && (root.study || root.more)
        spacing: Theme.smallGap

        ListRow { name: "study"; visible: root.study; icon: "settings_remote"; tint: Theme.air; title: "学习遥控器" }
        ListRow { name: "n82"; visible: root.more; icon: "apps"; tint: Theme.air; title: "更多按键" }
    }
    KeySheet {
        name: "n85"
        visible: c2.page === "extra"
        height: root.room
        emptyHint: "在学习遥控器页面学习的扩展按键会显示在这里"
    }
}
