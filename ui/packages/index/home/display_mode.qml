// The four display modes, with a tick on the current one.
import QtQuick
import Kit

ScrollPage {
    component Option: ListRow {
        disc: true
        accessory: ""
        titleName: "n8"
        subtitleName: "n9"

        IconDisc { name: "check"; icon: "icon:check/accent"; size: Theme.iconSize; bare: true }
    }

    title: "显示模式"

    RowCard {
        Option { name: "all"; icon: "icon:apps/accent"; title: "全部模式"; subtitle: "显示全部设备" }
        Option { name: "simp"; icon: "icon:tune/air"; title: "精简模式"; subtitle: "只显示控制设备" }
        Option { name: "safe"; icon: "icon:shield/good"; title: "安防模式"; subtitle: "只显示安防设备" }
        Option { name: "ezo"; icon: "icon:videocam/openings"; title: "萤石云"; subtitle: "只显示萤石云设备" }
    }
}
