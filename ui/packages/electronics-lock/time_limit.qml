// Whether a password holds only for a period, and that period's start and end.
import QtQuick
import Kit

FormPage {
    title: "时间限制"
    backName: "back_btn"
    mainName: "btn_ok"
    mainText: "确定"

    Controller { id: c1; name: "c1"; pages: ["off", "on"] }

    RowCard {
        SwitchRow { icon: "schedule"; title: "限制有效时间"; switchName: "selBtn"; toggle.checkable: false }
        FormRow { icon: "event"; title: "开始时间"; valueName: "text_start"; buttonName: "btn_start"; visible: c1.page === "on" }
        FormRow { icon: "event_busy"; title: "结束时间"; valueName: "text_end"; buttonName: "btn_end"; visible: c1.page === "on" }
    }

    Note { text: c1.page === "on" ? "密码只在开始时间与结束时间之间可以开门。" : "关闭后密码长期有效。" }
}
