// A new unlock password: its name and digits, and the count or the period that its kind needs.
import QtQuick
import Kit

FormPage {
    title: "添加密码"
    backName: "back_btn"
    mainName: "btn_ok"
    mainText: "保存"

    Controller { id: c1; name: "c1"; pages: ["normal", "counted", "timed"] }

    Notice {
        icon: c1.page === "timed" ? "schedule" : c1.page === "counted" ? "pin" : "password"
        tint: Theme.openings
        text: c1.page === "timed" ? "时效密码：只在开始时间与结束时间之间有效"
            : c1.page === "counted" ? "次数密码：开门达到设定次数后失效" : "普通密码：长期有效，不限次数"
    }

    TextField { name: "text_name"; icon: "label"; label: "名称"; prompt: "最多6个字" }
    TextField { name: "text_pwd"; icon: "password"; label: "密码"; prompt: "6-10位数字"; numeric: true; clearable: true }
    TextField { name: "text_pwd2"; icon: "password"; label: "确认"; prompt: "再次输入密码"; numeric: true; clearable: true }
    TextField { name: "text_times"; icon: "pin"; label: "次数"; prompt: "可开门的次数"; numeric: true; visible: c1.page === "counted" }

    RowCard {
        visible: c1.page === "timed"

        FormRow { icon: "event"; title: "开始时间"; valueName: "text_start"; value: "请选择"; buttonName: "btn_start" }
        FormRow { icon: "event_busy"; title: "结束时间"; valueName: "text_end"; value: "请选择"; buttonName: "btn_end" }
    }
}
