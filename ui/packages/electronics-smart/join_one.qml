// One Zigbee device joining the hub of its floor: what to do on the device, and how long the hub still waits.
import QtQuick
import Kit

ProgressPage {
    title: "添加设备"
    icon: "settings_input_antenna"
    progressName: "countdown"
    heading: "正在搜索设备…"
    headingName: "state"
    hintName: "stateHint"
    hint: "主控正在等待设备加入，请让设备靠近主控"

    progress.max: 60
    progress.value: 60

    Card {
        visible: introduce.text !== ""

        Paragraph { id: introduce; name: "introduce"; lineHeight: 1.4 }
    }

    Notice { text: "设备加入后会自动进入下一步，无需其他操作" }
}
