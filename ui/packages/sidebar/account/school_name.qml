// The one name that the school's edition gives all of the user's buildings.
import Kit

NamePage {
    title: "学校名称"
    caption: "学校名"
    prompt: "请输入学校名称"
    hint: "各教学楼都归在这个名称之下"
}
