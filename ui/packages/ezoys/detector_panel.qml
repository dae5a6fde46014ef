// A security detector: what kind it is, what it reports now, and the keys that sound and silence its alarm.
import QtQuick
import Kit

PanelPage {
    id: root

    title: "探测器"

    Notice {
        name: "n179"
        icon: "battery_alert"
        tint: Theme.light
        text: "电量不足时探测器可能无法报警，请及时更换电池。"
    }

    Widget {
        id: body

        name: "n178"
        width: parent.width
        height: 560

        Controller { id: kind; name: "c1"; pages: ["fire", "door", "siren", "motion"] }

        Box { anchors.fill: parent; radius: Theme.radius; color: Theme.card }

        IconDisc {
            id: hero

            x: (parent.width - size) / 2
            y: 56
            size: 160
            icon: kind.page === "fire" ? "local_fire_department" : kind.page === "door" ? "sensor_door"
                : kind.page === "siren" ? "notifications_active" : "directions_walk"
            tint: kind.page === "fire" ? Theme.heat : kind.page === "door" ? Theme.openings : Theme.air
            solid: motion.page === "triggered" || (kind.page === "door" && door.page === "open")
        }

        // The state that a body sensor and a door sensor report, each behind a name of its own.
        Widget {
            name: "n178"
            visible: kind.page === "motion"
            touchable: false

            Controller { id: motion; name: "c1"; pages: ["idle", "triggered"] }
        }

        Widget {
            name: "n179"
            visible: kind.page === "door"
            touchable: false

            Controller { id: door; name: "c1"; pages: ["closed", "open"] }
        }

        Title {
            id: state

            y: hero.y + hero.size + Theme.gap
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: kind.page === "fire" ? "烟雾探测器" : kind.page === "door" ? (door.page === "open" ? "门已打开" : "门已关闭")
                : kind.page === "siren" ? "声光报警器" : (motion.page === "triggered" ? "检测到有人移动" : "暂无人员活动")
        }

        Caption {
            y: state.y + state.height + 8
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "测试报警可以确认探测器能正常发出警报"
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - Theme.margin
            spacing: Theme.gap

            PrimaryButton { name: "n190"; width: 280; title: "测试报警"; icon: "campaign" }
            SecondaryButton { name: "n191"; width: 280; title: "取消报警"; icon: "notifications_off" }
        }
    }
}
