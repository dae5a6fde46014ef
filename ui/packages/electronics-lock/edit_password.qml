// One stored password: its name, digits, kind, count or period, and whether it is in use. Each row opens
// the change of that one thing.
import QtQuick
import Kit

ScrollPage {
    title: "编辑密码"
    backName: "back_btn"

    Controller { id: c1; name: "c1"; pages: ["normal", "counted", "timed"] }

    RowCard {
        FormRow { icon: "label"; title: "名称"; valueName: "text_name"; buttonName: "btn_name" }
        FormRow { icon: "password"; title: "开锁密码"; value: "修改"; buttonName: "btn_password" }
        FormRow {
            icon: c1.page === "timed" ? "schedule" : c1.page === "counted" ? "pin" : "password"
            title: "密码类型"
            value: c1.page === "timed" ? "时效密码" : c1.page === "counted" ? "次数密码" : "普通密码"
        }
        FormRow { icon: "pin"; title: "可用次数"; valueName: "text_times"; buttonName: "btn_times"; visible: c1.page === "counted" }
        FormRow { icon: "event"; title: "开始时间"; valueName: "text_start"; buttonName: "btn_start"; visible: c1.page === "timed" }
        FormRow { icon: "event_busy"; title: "结束时间"; valueName: "text_end"; buttonName: "btn_end"; visible: c1.page === "timed" }
    }

    RowCard {
        SwitchRow { icon: "lock_open"; title: "启用此密码"; subtitle: "关闭后密码被锁定，无法开门"; switchName: "btn_lock"; toggle.checkable: false }
    }
}
