// The key tab of the common bath heater. The status card takes the height that the keys leave.
import QtQuick
import Kit

Widget {
    id: root

    // The status card shows the room's temperature, or else pictures of the lamp and the heater.
    property bool temperature: false
    property string weak: "弱暖"
    property string strong: "强暖"

    component Heat: HeaterKey {
        pages: ["off", "on", "locked"]
        on: index === 1
        icon: index === 2 ? "lock" : glyph
        opacity: index === 2 ? 0.6 : 1
    }

    width: Theme.contentWidth
    height: parent?.height ?? 0

    GroundBox {
        id: card

        width: root.width
        height: grid.y - Theme.gap
        radius: Theme.radius
        color: Theme.card

        // A model shows one of the two forms, and the other is never made.
        Loader {
            active: root.temperature
            sourceComponent: HeaterHero {
                width: card.width
                height: card.height
                keys: [lamp, heat1, heat2, blow, breath]
                valueName: "curTempText"
                unit: "°"
            }
        }

        Loader {
            active: !root.temperature
            sourceComponent: Row {
                width: card.width
                height: Math.min(card.height, 400)
                y: (card.height - height) / 2

                FunctionPicture {
                    name: "lightShow"
                    pages: ["off", "on"]
                    looks: [null, lamp]
                    restIcon: "lightbulb"
                    restText: "照明已关闭"
                }
                FunctionPicture {
                    name: "blowShow"
                    pages: ["ventilating", "strongHeat", "blowing", "idle", "weakHeat"]
                    looks: [breath, heat2, blow, null, heat1]
                    index: 3
                    restIcon: "bathtub"
                    restText: "待机中"
                }
            }
        }
    }

    KeyGrid {
        id: grid

        // The keys sit at the foot; only on the tallest stages does the card stop growing.
        y: Math.min(root.height - height, 760)
        compact: root.height < 960

        HeaterKey { id: lamp; name: "lightCom"; role: "light" }
        Heat { id: heat1; name: "heat1Com"; role: "heat1"; title: root.weak }
        Heat { id: heat2; name: "heat2Com"; role: "heat2"; title: root.strong }
        HeaterKey { id: blow; name: "blowCom"; role: "blow" }
        HeaterKey { id: breath; name: "breathCom"; role: "breath" }
        HeaterKey { name: "swingwindCom"; role: "swingwind" }
        // Its title is a child of the layout, below; the blank keeps the room for it.
        StateKey { id: lock; name: "childlock"; icon: on ? "lock" : "lock_open"; title: " " }
        Key { name: "stopCom"; icon: "stop"; title: "停止"; tint: Theme.fault; tinted: true }
        StateKey { name: "autoTest"; icon: "build"; title: "自检" }
    }

    Label {
        name: "childlockText"
        x: lock.x + (lock.width - width) / 2
        y: grid.y + lock.y + (lock.height + Theme.discSize) / 2 - 12
        text: "童锁"
        font.pixelSize: Theme.noteSize
    }
}
