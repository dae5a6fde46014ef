// The wait while a Wi-Fi device joins the network. When it takes long, the code offers ways out.
import QtQuick
import Kit

ProgressPage {
    title: "配置设备"
    icon: model.url || "devices_other"
    heading: "正在配置中......"
    headingName: "initStatus"
    hint: "请让手机和设备靠近路由器"
    spacing: Theme.margin
    mainName: "initButton"
    mainText: "请稍候"
    mainButton.enabled: false

    // The ring shows what the code loads here.
    ImageLoader { id: model; name: "loader_type"; visible: false }
    Note { name: "n49"; visible: false; centered: true; text: "配网期间请不要断开设备的电源" }

    Spread {
        TextButton { name: "checkPassword"; visible: false; title: "查看 Wi-Fi 密码" }
        TextButton { name: "n50"; visible: false; title: "改用热点配网" }
    }

    Note { name: "password"; centered: true; text: "网络：{1}\n密码：{2}" }
}
