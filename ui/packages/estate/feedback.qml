// Writing to the property company: a text and up to three photos. The same page answers within a thread,
// where it is titled as a reply and sends with its own key.
import QtQuick
import Kit

ScrollPage {
    title: "物业反馈"
    titleName: "text_page_title"
    mainName: "com_send"
    mainText: "提交"
    rightName: "com_record"
    rightText: "我的反馈"

    // A reply has its own key in the place of the one that sends.
    footer: PrimaryButton { name: "com_reply"; width: Theme.contentWidth; title: "回复" }

    Stack {
        name: "com_content"
        width: parent.width

        Title { name: "text_title"; text: "写下您的反馈" }
        Note { name: "text_prompt"; text: "欢迎向物业反馈小区里的问题和建议，我们会尽快处理。" }
        Group {
            name: "auxiliary"
            width: parent.width
            height: 100

            Notice {
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                visible: parent.height > 0
                icon: "schedule"
                text: "物业将在工作时间内回复，回复会出现在“我的反馈”里"
            }
        }
        TextBox {
            name: "input"
            width: parent.width
            minHeight: 280
            prompt: "请描述您遇到的问题或建议"
            maximumLength: 500
        }
        Label { name: "com_error"; visible: false; color: Theme.fault; font.pixelSize: Theme.noteSize }
        SectionHeader { text: "照片（最多 3 张）" }
        List {
            name: "tableview"
            width: parent.width
            height: 216
            columns: 3
            spacing: Theme.smallGap
            scrollable: false
            row: "ui://estate/添加照片"
        }
    }
}
