// The camera's picture, for the code of the account to join.
import QtQuick
import Kit

ScrollPage {
    title: "扫描二维码"

    Viewfinder {}

    Stack {
        spacing: 8
        topPadding: Theme.smallGap

        Title { text: "扫描家人的二维码"; centered: true }
        Note { text: "请家人打开「个人中心 › 我的二维码」\n对准后会自动识别"; centered: true }
    }
}
