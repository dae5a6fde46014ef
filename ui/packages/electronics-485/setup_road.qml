// A model's own instructions for smart-config, or for its access point.
import QtQuick
import Kit

StepPage {
    title: "设备配网"
    icon: "devices_other"
    iconName: "loader_type"
    badge: "touch_app"
    heading: "让设备进入配网状态"
    mainName: "submit"
    mainText: "开始配网"
    secondText: "改用热点配网"

    Card {
        visible: instructions.implicitWidth > 0

        Paragraph { id: instructions; name: "n3"; lineHeight: 1.4 }
    }
}
