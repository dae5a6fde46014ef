// Changes one thing of a stored password: its name, its digits (typed twice) or its count.
import QtQuick
import Kit

FormPage {
    id: root

    // "name", "password" or "times", from the manifest.
    property string field: "name"

    title: field === "name" ? "修改名称" : field === "password" ? "修改密码" : "修改次数"
    backName: "back_btn"
    mainName: "btn_ok"
    mainText: "保存"

    TextField { name: "text_name"; icon: "label"; label: "名称"; prompt: "最多6个字"; visible: root.field === "name" }
    TextField { name: "text_pwd"; icon: "password"; label: "新密码"; prompt: "6-10位数字"; numeric: true; clearable: true; visible: root.field === "password" }
    TextField { name: "text_pwd2"; icon: "password"; label: "确认"; prompt: "再次输入新密码"; numeric: true; clearable: true; visible: root.field === "password" }
    TextField { name: "text_times"; icon: "pin"; label: "次数"; prompt: "可开门的次数"; numeric: true; visible: root.field === "times" }

    Note { text: root.field === "password" ? "新密码保存后，旧密码立即失效。" : root.field === "times" ? "密码开门达到此次数后失效。" : "名称只用于在列表中区分密码。" }
}
