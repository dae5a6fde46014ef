// The DuerOS speaker is set up: a new one leads on to its skills, one on a new network home.
import QtQuick
import Kit

ResultPage {
    title: "音箱配网"
    icon: "speaker"
    badge: "check"
    illustration.solid: false
    illustration.height: 380
    heading: c1.page === "added" ? "添加成功" : "配网成功"
    hint: c1.page === "added" ? "音箱已经加入你的家，去开通它的技能吧" : "音箱已经连上新的网络"
    mainName: "submit"
    mainText: c1.page === "added" ? "开通技能" : "完成"

    Controller { id: c1; name: "c1"; pages: ["added", "moved"] }
}
