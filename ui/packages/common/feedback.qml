// A few words to us about a device that does not work.
import QtQuick
import Kit

FormPage {
    title: "反馈意见"
    mainName: "sendButton"
    mainText: "发送"

    Note { text: "请描述设备出现的问题，我们会尽快处理" }
    TextBox { name: "msgTextField"; prompt: "例如：设备一直显示离线，重新通电后仍然不行"; minHeight: 320 }
}
