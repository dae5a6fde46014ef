// The wait while a second-generation unit joins its hub.
import QtQuick
import Kit

ProgressPage {
    title: "配置单元"
    icon: "settings_remote"
    heading: "正在配置中......"
    headingName: "initStatus"
    hint: "单元正在加入本层主控的网络"
    mainName: "initButton"
    mainText: "请稍候"
    mainButton.enabled: false

    Notice { text: "通常不到一分钟。完成前请不要断开单元和主控的电源。" }
}
