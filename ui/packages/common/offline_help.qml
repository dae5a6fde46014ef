// What to check when a hub or a control unit is offline, and the key that puts it on the Wi-Fi again.
import QtQuick
import Kit

StepPage {
    title: "设备不在线"
    icon: "wifi_off"
    tint: Theme.fault
    badge: "help_outline"
    heading: "设备暂时连不上网络"
    hint: "按下面的顺序检查，大多数情况都能恢复"
    steps: ["确认设备已通电，指示灯亮着", "确认家里的路由器能正常上网，设备离路由器不要太远",
        "换过路由器或改过 Wi-Fi 名称、密码时，点击“重新配网”，按提示让设备重新连上 Wi-Fi"]
    mainName: "btn_ok"
    mainText: "重新配网"
}
