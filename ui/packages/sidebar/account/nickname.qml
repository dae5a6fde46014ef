// The name by which the app greets its user.
import Kit

NamePage {
    title: "修改昵称"
    caption: "昵称"
    prompt: "请输入昵称"
    hint: "最多 4 个汉字或 8 个字母"
}
