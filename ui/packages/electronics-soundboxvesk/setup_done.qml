// The speaker is online.
import QtQuick
import Kit

ResultPage {
    title: "音箱配网"
    icon: "speaker"
    badge: "check"
    illustration.solid: false
    illustration.height: 380
    heading: "配网成功"
    hint: "音箱已经上线，试试对它说“打开客厅的灯”"
    mainName: "submit"
}
