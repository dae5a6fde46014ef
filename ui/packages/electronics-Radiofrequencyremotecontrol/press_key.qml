// Waits for the press on the user's own remote.
import QtQuick
import Kit

StepPage {
    title: "按键学习"
    backName: "back"
    mainName: ""
    secondName: "hw"
    secondText: "没有反应？重新学习"
    peer: "settings_remote"
    icon: ["router", "speaker", "sensors"][c1.index]
    illustration.link: "wifi_tethering"
    heading: "请按下遥控器上的按键"
    hint: "正在等待信号，请在 60 秒内完成"

    Controller { id: c1; name: "c1"; pages: ["radio", "speaker", "unit"] }

    Block {
        name: "radio"
        visible: c1.page === "radio"

        Controller { id: kind; name: "c1"; pages: ["key", "quick"] }
        Steps {
            steps: ["把遥控器放到射频伴侣或音箱旁边",
                    kind.page === "quick" ? "按住遥控器上的“停”键约 3 秒，全部按键会一起学会" : "按住要学习的按键约 2 秒，然后松开"]
        }
    }
    Steps {
        visible: c1.page === "speaker"
        steps: ["把遥控器对准音箱顶部，相距约 5 厘米", "听到提示音后，短按要学习的按键"]
    }
    Notice { visible: c1.page === "unit" && text !== ""; textName: "v2MsgShow"; icon: "touch_app" }
    Steps {
        visible: c1.page === "unit"
        steps: ["把遥控器对准单元的红外窗口并靠近", "指示灯闪烁时，短按要学习的按键"]
    }
}
