// Every kind of action and limit that can be added. A body-sensor linkage only switches devices.
import QtQuick
import Kit

Sheet {
    title: "添加"
    cancelName: "btn_cancle"
    color: Theme.page
    spacing: Theme.smallGap

    Controller { id: c1; name: "c1"; pages: ["all", "linkage"] }

    SectionHeader { text: "执行的动作"; height: 40 }
    Cells {
        columns: 3

        Key { name: "n158"; icon: "lightbulb"; title: "单个设备"; tint: Theme.light; tinted: true }
        Key { name: "n159"; icon: "widgets"; title: "一类设备"; tint: Theme.cool; tinted: true }
        Key {
            name: "n160"; icon: "chat_bubble"; title: "说一句话"; tint: Theme.good; tinted: true
            visible: c1.page === "all"
        }
        Key {
            name: "n168"; icon: "hourglass_top"; title: "延时"; tint: Theme.secondary; tinted: true
            visible: c1.page === "all"
        }
        Key {
            name: "n169"; icon: "playlist_play"; title: "已有指令"; tint: Theme.openings; tinted: true
            visible: c1.page === "all"
        }
    }

    SectionHeader { text: "生效的限制" }
    Cells {
        columns: 3

        Key { name: "n178"; icon: "schedule"; title: "时间"; tint: Theme.air; tinted: true }
        Key { name: "n179"; icon: "wb_sunny"; title: "天气"; tint: Theme.light; tinted: true }
    }
}
