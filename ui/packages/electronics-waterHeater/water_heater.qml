// A Wi-Fi water heater: the water temperature in a dial, its stepper, a timed start and the power key.
import QtQuick
import Kit

PanelPage {
    id: page

    readonly property bool on: power.page === "on"

    title: "智能热水器"

    Stack {
        name: "owner"
        spreadTo: page.room - Theme.smallGap
        maxSpacing: 160

        Card {
            Dial {
                id: dial

                // The stepper, the notice, the row and the power key take 640 with their gaps; the dial
                // has the rest.
                size: Math.max(300, Math.min(600, (page.room - 640) / 0.89))
                min: 30
                max: 42
                on: page.on
                tint: Theme.heat
                valueName: "temperature"
                value: "----"
                unit: page.on ? "°" : ""
                captionName: "curTemp"
                blankCaption: "开机后可设定水温"
            }
            // Only a heater that runs is set; the code hides the keys while it is off.
            Stepper {
                minusName: "temperatureDown"
                plusName: "temperatureUp"
                visible: page.on
                caption: "设定水温"
                tint: Theme.heat
                size: 104
            }
        }

        Notice {
            name: "clean"
            visible: false
            icon: "cleaning_services"
            tint: Theme.light
            text: "热水器内胆需要清洗了，清洗后可保持出水洁净、加热更快"
        }

        RowCard {
            // No timed start, or the time of the one that is set; either row changes it.
            Widget {
                name: "timing"
                width: parent.width
                height: Theme.tallRowHeight

                Controller { id: timing; name: "c1"; pages: ["off", "on"] }

                ListRow {
                    name: "n0"
                    visible: timing.page === "off"
                    icon: "alarm"
                    disc: true
                    tint: Theme.heat
                    title: "预约开机"
                    subtitle: "选择时间，热水器到时自动开机"
                }
                ListRow {
                    name: "n1"
                    visible: timing.page === "on"
                    icon: "alarm_on"
                    disc: true
                    on: true
                    tint: Theme.heat
                    subtitle: "点击取消预约"
                    accessory: ""
                }
            }
        }

        Widget {
            name: "status"
            width: parent.width
            height: 136

            Controller { id: power; name: "c1"; pages: ["off", "on"] }

            PowerKey { name: "n0"; x: (parent.width - width) / 2; visible: !page.on; tint: Theme.heat; on: false }
            PowerKey { name: "n1"; x: (parent.width - width) / 2; visible: page.on; tint: Theme.heat; on: true }
        }
    }
}
