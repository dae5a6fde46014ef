// A bathroom temperature box: the temperature that it holds, its functions, the drying time, and a page of
// its six USB outlets.
import QtQuick
import Kit

PanelPage {
    id: page

    readonly property bool outlets: usbPage.page === "outlets"

    title: "暖风机"

    Controller { id: usbPage; name: "usbController"; pages: ["main", "outlets"] }

    Block {
        name: "owner"

        Card {
            visible: !page.outlets

            // The keys and rows beneath take 760 with their gaps; the dial has the rest.
            Dial {
                size: Math.max(340, Math.min(560, (page.room - 760) / 0.89))
                min: drying.on ? 20 : 18
                max: drying.on ? 40 : 25
                on: drying.on || heat.on
                tint: Theme.heat
                valueName: "temperature"
                value: "--"
                unit: value !== "--" && value !== "" ? "°" : ""
                captionName: "curTemp"
            }
            Stepper {
                minusName: "temperatureDown"
                plusName: "temperatureUp"
                // Only drying or heating has a temperature to set; the code hides the keys otherwise.
                visible: drying.on || heat.on
                caption: drying.on ? "烘干温度" : "取暖温度"
                tint: Theme.heat
                size: 104
            }
        }

        KeyGrid {
            columns: 4
            visible: !page.outlets

            StateKey {
                name: "light"
                icon: "lightbulb"
                title: ["灯光", "暖光", "白光", "中性光"][index] ?? "灯光"
                tint: Theme.light
                pages: ["off", "warm", "white", "neutral"]
                buttons: ["n0", "n1", "n2", "n3"]
            }
            StateKey {
                name: "blow"
                icon: "air"
                title: ["吹风", "低速", "中速", "高速"][index] ?? "吹风"
                tint: Theme.air
                pages: ["off", "low", "middle", "high"]
                buttons: ["n0", "n1", "n2", "n3"]
            }
            StateKey { id: drying; name: "drying"; icon: "dry_cleaning"; title: "烘干"; tint: Theme.heat; buttons: ["n0", "n1"] }
            StateKey { id: heat; name: "heat1"; icon: "local_fire_department"; title: "取暖"; tint: Theme.heat; buttons: ["n0", "n1"] }
            StateKey { name: "sterilize"; icon: "sanitizer"; title: "消毒"; tint: Theme.good; buttons: ["n0", "n1"] }
            StateKey { name: "plug"; icon: "power"; title: "插座"; tint: Theme.accent; buttons: ["n0", "n1"] }
            StateKey { name: "usb"; icon: "usb"; title: "USB"; tint: Theme.accent; buttons: ["n0", "n1"] }
        }

        RowCard {
            visible: !page.outlets

            ListRow { name: "dryingtime"; icon: "timer"; tint: Theme.heat; title: "烘干时长"; valueName: "value" }
        }

        // The outlets' page, which "cancel" or back closes.
        Widget {
            name: "usbPanel"
            width: parent.width
            height: outletsStack.height
            visible: page.outlets

            Stack {
                id: outletsStack

                Card {
                    Title { text: "USB 插口" }
                    Note { text: "打开总开关后，可以单独开关每个插口，或让六个插口轮流供电。" }
                }
                KeyGrid {
                    StateKey { name: "usb"; icon: "power_settings_new"; title: "总开关"; tint: Theme.accent; buttons: ["n0", "n1"] }
                    StateKey { name: "usbCircle"; icon: "autorenew"; title: "轮流供电"; tint: Theme.accent; buttons: ["n0", "n1"] }
                    Repeater {
                        model: 6

                        StateKey {
                            required property int modelData

                            name: `usb${modelData + 1}`
                            icon: "usb"
                            title: `插口 ${modelData + 1}`
                            tint: Theme.accent
                            buttons: ["n0", "n1"]
                        }
                    }
                }
                SecondaryButton { name: "cancel"; title: "完成" }
            }
        }
    }
}
