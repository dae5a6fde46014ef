// A drying rack on Wi-Fi, which reports its functions and where it is: by a position that "position" shows
// as a page, or by a percentage on a slider. All that the code works with lies in "owner".
import QtQuick
import Kit

PanelPage {
    id: root

    // The pages of the position: 3 (part way, at the top, at the foot), 5 (and rising, lowering), or 0.
    property int positions: 0
    property bool slider: false
    property bool music: false
    readonly property int _moving: up.on ? -1 : down.on ? 1 : place.page === "rising" ? -1
                                                             : place.page === "lowering" ? 1 : 0

    title: "智能晾衣架"
    actions: BarButton { name: "voiceButton"; icon: "mic_none" }

    Block {
        name: "owner"

        GroundBox {
            width: parent.width
            height: Math.max(root.slider ? 460 : 360, root.room - motion.height - functions.height - 2 * Theme.gap)
            radius: Theme.radius
            color: Theme.card

            Widget {
                name: "position"
                width: parent.width
                height: words.y

                Controller {
                    id: place

                    name: "c1"
                    pages: root.positions >= 5 ? ["part", "top", "bottom", "rising", "lowering"]
                           : root.positions >= 3 ? ["part", "top", "bottom"] : ["part"]
                }
                DryingRack {
                    readonly property real room: parent.height - 56

                    x: (parent.width - width) / 2
                    y: 40 + (room - height) / 2
                    height: Math.min(420, room)
                    lit: lighting.on
                    moving: root._moving
                    lowered: root.slider ? percent.value / 100
                                         : [0.5, 0, 1, 0.35, 0.65][place.index] ?? 0.5
                }
            }
            Stack {
                id: words

                x: Theme.margin
                y: parent.height - height - 32
                width: parent.width - 2 * x
                spacing: Theme.smallGap

                Title {
                    centered: true
                    visible: !root.slider || root._moving !== 0
                    text: root._moving < 0 ? "正在上升" : root._moving > 0 ? "正在下降"
                          : root.slider ? "" : ["停在中途", "已升到顶", "已降到底"][place.index] ?? ""
                    color: root._moving !== 0 ? Theme.air : Theme.text
                }
                Note { name: "positionPercentText"; visible: root.slider; centered: true }
                SliderBar {
                    id: percent

                    name: "positionPercentSlider"
                    visible: root.slider
                    title: "晾杆高度"
                    tint: Theme.air
                    min: 0
                    max: 100
                }
            }
        }
        KeyGrid {
            id: motion

            StateKey { id: up; name: "raiseUp"; icon: "arrow_upward"; title: "上升"; tint: Theme.air; tinted: true; buttons: ["n0", "n1"] }
            StateKey { name: "stop"; icon: "stop"; title: "停止" }
            StateKey { id: down; name: "putDown"; icon: "arrow_downward"; title: "下降"; tint: Theme.air; tinted: true; buttons: ["n0", "n1"] }
        }
        KeyGrid {
            id: functions

            StateKey { id: lighting; name: "lighting"; icon: "lightbulb"; title: "照明"; tint: Theme.light; buttons: ["n0", "n1"] }
            StateKey { name: "sterilize"; icon: "sanitizer"; title: "消毒"; tint: Theme.good; buttons: ["n0", "n1"] }
            StateKey { name: "airdrying"; icon: "air"; title: "风干"; tint: Theme.air; buttons: ["n0", "n1"] }
            StateKey { name: "drying"; icon: "local_fire_department"; title: "烘干"; tint: Theme.heat; buttons: ["n0", "n1"] }
            StateKey { name: "music"; visible: root.music; icon: "music_note"; title: "音乐"; tint: Theme.accent; buttons: ["n0", "n1"] }
            StateKey { name: "status"; visible: root.slider; icon: "power_settings_new"; title: "关闭"; tint: Theme.fault; tinted: true; buttons: ["n0", "n1"] }
            StateKey { name: "close"; visible: !root.slider; icon: "power_off"; title: "全关"; tint: Theme.fault; tinted: true }
        }
    }
}
