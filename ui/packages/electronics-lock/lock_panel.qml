// A cloud lock: whether it has just opened, its battery, the key that opens it and the way to a one-time
// password for a visitor.
import QtQuick
import Kit

PanelPage {
    id: root

    title: "智能门锁"

    Controller { id: c1; name: "c1"; pages: ["closed", "opened"] }

    Hero {
        height: Math.max(480, Math.min(860, root.room - 460))
        icon: c1.page === "opened" ? "lock_open" : "lock"
        tint: Theme.openings
        on: c1.page === "opened"
        caption: on ? "门已打开，5秒后自动落锁" : "门已上锁"
    }

    Notice {
        name: "lackElecGroup"
        icon: "battery_alert"
        tint: Theme.fault
        text: "门锁电量不足，请尽快更换电池"
    }

    Spread {
        width: parent.width

        RoundButton { name: "btn_pwd"; icon: "pin"; title: "动态密码"; tint: Theme.openings; size: Theme.bigKeySize }
        RoundButton { name: "btn_open"; icon: "lock_open"; title: "远程开门"; tint: Theme.openings; on: c1.page === "opened"; size: Theme.bigKeySize }
    }
}
