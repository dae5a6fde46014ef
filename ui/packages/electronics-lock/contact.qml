// Whom to call to install or repair a cloud lock, and the way on to the installer's password.
import QtQuick
import Kit

ScrollPage {
    title: "智能门锁"
    backName: "back"
    mainName: "btn_next"
    mainText: "下一步"

    Illustration { icon: "engineering"; tint: Theme.openings; height: Theme.illustrationHeight }

    Title { name: "text_label"; text: "请联系施工人员进行安装"; centered: true; wrapMode: Text.Wrap }

    RowCard {
        FormRow {
            icon: "call"
            titleName: "text_phone"
            title: "联系电话：暂无"
            value: "拨打"
            valueColor: Theme.accent
            buttonName: "btn_call"
        }
    }

    Note { name: "text_note"; text: "智能门锁需由专业人员上门安装。安装完成后，由安装人员输入安装密码，门锁即加入当前房间。" }
}
