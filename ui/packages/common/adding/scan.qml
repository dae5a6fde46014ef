// The camera's picture, with a bracket at each corner of where the code belongs.
import QtQuick
import Kit

ScrollPage {
    title: "扫描二维码"

    Viewfinder {}

    Stack {
        spacing: 8
        topPadding: Theme.smallGap

        Title { text: "将二维码放入框内"; centered: true }
        Note { text: "二维码在设备底部、背面或包装盒上\n对准后会自动识别"; centered: true }
    }
}
