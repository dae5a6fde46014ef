// Names the light that a key of a wall switch panel drives, while that light blinks.
import Kit

NamePage {
    title: "给灯起名字"
    caption: "电灯名"
    prompt: "例如：客厅吊灯"
    hint: "正在闪烁三下的就是这个按键控制的灯"
    inputName: "name"
    clearName: "btndel"
    confirmName: "submit"
}
