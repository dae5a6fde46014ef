// The first page of a speaker's set-up: what to have ready. The code titles it for adding or for a new network.
import QtQuick
import Kit

StepPage {
    title: "开始添加"
    icon: "speaker"
    peer: "router"
    heading: "准备好音箱和 Wi-Fi"
    steps: ["把音箱放在离路由器 5 米以内的地方", "接通音箱电源，等待开机提示音", "确认手机连着家里的 2.4GHz Wi-Fi"]
    mainName: "submit"
    mainText: "下一步"
}
