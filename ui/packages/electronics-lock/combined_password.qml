// A password added or edited in full on one page: its kind, its period, its count and its digits.
import QtQuick
import Kit

FormPage {
    title: "密码设置"
    backName: "back_btn"
    mainName: "btn_ok"
    mainText: "保存"

    Controller { id: c1; name: "c1"; pages: ["normal", "counted"] }

    RowCard {
        FormRow { icon: "category"; title: "密码形式"; valueName: "text_type"; value: "普通"; buttonName: "btn_type" }
        FormRow { icon: "schedule"; title: "时间限制"; valueName: "text_timelimit"; value: "关闭"; buttonName: "btn_timelimit" }
    }
    Caption { name: "text_time"; text: ""; visible: text !== "" }

    TextField { name: "text_times"; icon: "pin"; label: "次数"; prompt: "可开门的次数"; numeric: true; visible: c1.page === "counted" }
    TextField { name: "text_pwd"; icon: "password"; label: "密码"; prompt: "6-10位数字"; numeric: true; clearable: true }
    TextField { name: "text_pwd2"; icon: "password"; label: "确认"; prompt: "再次输入密码"; numeric: true; clearable: true }

    SecondaryButton { name: "btn_lock"; icon: "lock"; title: selected ? "解锁密码" : "锁定密码" }
}
