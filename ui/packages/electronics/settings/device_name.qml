// Renames a device, or one key of a switch panel.
import Kit

NamePage {
    caption: "设备名"
    hint: "最多 8 个汉字或 16 个字母、数字"
}
