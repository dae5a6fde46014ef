// The DuerOS speaker's own network: where to take the phone, and the way back.
import QtQuick
import Kit

StepPage {
    title: "热点配网"
    icon: "speaker"
    peer: "smartphone"
    illustration.height: Theme.illustrationHeight
    heading: "连接音箱的热点"
    steps: ["打开手机的“设置 - 无线局域网”", "连接名称以“DuerOS_”开头的网络", "等待音箱提示“配网成功”，再回到家里的 Wi-Fi"]
    mainName: "submit"
    mainText: "下一步"

    Note { name: "wifiInfo"; centered: true; text: "音箱的热点没有密码，连接后手机会提示无法上网，这是正常的。" }
}
